// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build in headless Chromium, as a child would use it and as the desktop
// build's tests do: node tools/web/browser_test.mjs PAGE_DIR DESKTOP_BINARY OUT_DIR
//  1. the page opens on the menu (first frame timed, screenshot), a tap on a game opens
//     it, typed letters light its tiles (screenshot);
//  2. a scripted play in the page gives the same dumps, byte for byte, as the desktop
//     build's --headless run of the same script and seed;
//  3. the sizes of what the page downloads;
//  (and between 1 and 2: progress kept in the page's storage survives a reload).
// Prints "N passed, M failed" and exits non-zero on a failure.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { startServer } from './serve.mjs';

const [pageDir, desktop, outDir] = process.argv.slice(2).map((p) => resolve(p));
const repo = resolve(new URL('../..', import.meta.url).pathname);
const require = createRequire(join(process.env.PLAYROOM_WEB_NODE, 'node_modules', 'x.js'));
const puppeteer = require('puppeteer-core');
mkdirSync(outDir, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

const chromium = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
const server = await startServer(pageDir, 0, { '/tests/': join(repo, 'tests') });
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: join(tmpdir(), `playroom-chromium-${process.pid}`),
  // No network but our server: Chromium's own background traffic is refused here anyway.
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
    // Chromium's sandbox refuses to start as root (CI runs as root); users are not root.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});

async function openPage(query, viewport = { width: 1280, height: 800 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(base + query, { waitUntil: 'load' });
  return page;
}
const dump = async (page) => JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._playroom_dump())));
async function waitFor(page, test, what, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const d = await dump(page).catch(() => null);
    if (d && test(d)) return d;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}
// The game letterboxes its 16 x 10 unit frame (centre 0, y up) into the canvas, which
// fills the page.
function toPixel([x, y], { width, height } = { width: 1280, height: 800 }) {
  const scale = Math.min(width / 1280, height / 800);
  return { x: width / 2 + x * 80 * scale, y: height / 2 - y * 80 * scale };
}

try {
  // 1. A child's taps and keys.
  const page = await openPage('');
  await page.waitForFunction(() => window.playroom && window.playroom.firstFrameMs !== null, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.playroom.firstFrameMs);
  let d = await waitFor(page, (s) => s.frame >= 2, 'the menu');
  check(d.scene === 0, 'the page opens on the menu');
  await page.screenshot({ path: join(outDir, 'menu.png') });
  const game = d.objects.find((o) => o.path === 'Games/Game3');
  await page.mouse.click(toPixel(game.pos).x, toPixel(game.pos).y);
  d = await waitFor(page, (s) => s.scene === 3 && s.frame > 0, 'Picture Words after a tap');
  check(d.scene === 3, 'a tap on Picture Words opens it');
  await waitFor(page, (s) => s.frame > 5, 'the game to run');
  // A child's pace: one key every 150 ms (the game takes one typed letter a frame).
  await page.keyboard.type('ap', { delay: 150 });
  const litTiles = (s) => s.objects.filter((o) => o.path.startsWith('Words/APPLE/') && JSON.stringify(o.color) === '[1,1,1,1]');
  d = await waitFor(page, (s) => litTiles(s).length >= 2, 'two typed letters', 5000).catch(() => null);
  check(d && litTiles(d).map((o) => o.path).join() === 'Words/APPLE/A,Words/APPLE/P', 'typed letters light their tiles');
  await page.screenshot({ path: join(outDir, 'picture_words.png') });
  await page.close();

  // A finger on a tablet-shaped screen: the frame is letterboxed, the tap still lands.
  const tablet = { width: 1024, height: 768, hasTouch: true, isMobile: true };
  const touch = await openPage('', tablet);
  await touch.waitForFunction(() => window.playroom && window.playroom.firstFrameMs !== null, { timeout: 30000 });
  d = await waitFor(touch, (s) => s.frame >= 2, 'the menu on a tablet');
  const spelling = d.objects.find((o) => o.path === 'Games/Game9');
  await touch.touchscreen.tap(toPixel(spelling.pos, tablet).x, toPixel(spelling.pos, tablet).y);
  d = await waitFor(touch, (s) => s.scene === 9, 'Spelling after a finger tap', 5000).catch(() => null);
  check(d && d.scene === 9, 'a finger tap on a letterboxed tablet screen opens Spelling');
  await touch.screenshot({ path: join(outDir, 'spelling_tablet.png') });
  await touch.close();

  // What the child did survives a reload: the alphabet walk typed to its end is kept in
  // the page's storage, and the reloaded page's menu shows its star.
  const walk = await openPage('?scene=1');
  await walk.waitForFunction(() => window.playroom && window.playroom.firstFrameMs !== null, { timeout: 30000 });
  await waitFor(walk, (s) => s.frame > 5, 'the walk to run');
  await walk.keyboard.type('abcdefghijklmnopqrstuvwxyz', { delay: 60 });
  d = await waitFor(walk, (s) => s.progress.games['1'], 'the walk to end', 15000).catch(() => null);
  check(d && d.progress.games['1'].finished === 1, 'the walk played to its end is kept');
  await walk.goto(base, { waitUntil: 'load' });
  await walk.waitForFunction(() => window.playroom && window.playroom.firstFrameMs !== null, { timeout: 30000 });
  d = await waitFor(walk, (s) => s.frame >= 2, 'the menu after a reload');
  const stars = d.objects.find((o) => o.path === 'Games/Game1/Stars');
  check(d.progress.games['1']?.finished === 1 && stars && stars.text === '\u2b50', 'a reload keeps the progress; the menu shows its star');
  await walk.close();

  // 2. The same dumps as the desktop build.
  const scripts = ['tests/web/menu_and_picture_words.script', ...readdirSync(join(repo, 'tests/determinism'))
    .filter((f) => f.endsWith('.script')).map((f) => `tests/determinism/${f}`)];
  for (const script of scripts) {
    const scene = script.includes('determinism') ? String(Number(script.match(/(\d\d)\.script$/)[1])) : '0';
    const work = join(tmpdir(), `playroom-desktop-${process.pid}`);
    mkdirSync(work, { recursive: true });
    const expected = execFileSync(desktop, ['--headless', '--seed', '7', '--scene', scene, '--script', join(repo, script)],
      { cwd: work, encoding: 'utf8', maxBuffer: 1 << 30 });
    const p = await openPage(`?script=/${script}&seed=7&scene=${scene}`);
    await p.waitForFunction(() => window.playroom.exitCode !== null, { timeout: 120000 });
    const got = await p.evaluate(() => ({ out: window.playroom.output.join('\n') + '\n', code: window.playroom.exitCode }));
    if (got.out !== expected) writeFileSync(join(outDir, script.replace(/\//g, '_') + '.page.txt'), got.out);
    if (Number(scene) <= 9) {
      check(got.code === 0 && got.out === expected, `${script}: the page's dumps equal the desktop's (${expected.length} bytes)`);
    } else {
      // Bodies move by the C library's sine and cosine, which differ in the last bit
      // between the browser's and the desktop's: positions drift, what happens may not.
      const events = (text) => text.trim().split('\n').map((l) => JSON.stringify(JSON.parse(l).events));
      const same = got.code === 0 && events(got.out).join() === events(expected).join();
      check(same, `${script}: the page's run has the desktop's events${got.out === expected ? ' and dumps' : ''}`);
    }
    await p.close();
  }

  // 3. Sizes.
  const size = (f) => statSync(join(pageDir, f)).size;
  const gz = (f) => gzipSync(readFileSync(join(pageDir, f)), { level: 9 }).length;
  const files = ['index.html', 'playroom.js', 'playroom.wasm', 'playroom.data'];
  const total = files.reduce((n, f) => n + gz(f), 0);
  console.log(`first menu frame ${firstFrame.toFixed(0)} ms after navigation; wasm ${(size('playroom.wasm') / 1e6).toFixed(2)} MB; ` +
    `the menu's download ${(total / 1e6).toFixed(2)} MB gzip-compressed (${files.map((f) => `${f} ${(gz(f) / 1e6).toFixed(2)}`).join(', ')})`);
  check(size('playroom.wasm') < 2.5e6, 'wasm under 2.5 MB');
  check(total < 8e6, 'the menu needs under 8 MB gzip-compressed');
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
