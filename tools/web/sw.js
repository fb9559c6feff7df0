// SPDX-License-Identifier: GPL-3.0-or-later
// The page as an app that works offline: every file of one build is kept in a cache
// named after the build's content, filled on the first visit, and every request of the
// page is answered from it. A new build (this file changes with it) fills its own cache
// beside the old one and takes over when the page next starts (index.html asks it to);
// then the old cache goes.
const version = '__VERSION__';
const files = __FILES__;
const cacheName = 'playroom-' + version;

self.addEventListener('install', (event) => {
  // The browser's HTTP cache may hold an older build: every file comes from the server.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('playroom-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    // The page's address with its query (?scene=3) is the same page.
    cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) => hit || fetch(request))));
});
