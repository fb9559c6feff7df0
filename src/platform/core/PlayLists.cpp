// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PlayLists.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace playroom {

namespace {
// Keeps one vector per part kind, sorted by the object's scene order and then the part's index on
// it, so single parts and whole subtrees are placed or removed by binary search. Each operation
// first brings its list up to the caller's orderVersion, since the stored keys are copies that go
// stale on renumbering. The run operations share a counter whose stamp marks the lists already
// handled.
bool before(const PlayLists::Entry& a, const PlayLists::Entry& b) {
  return a.order != b.order ? a.order < b.order : a.index < b.index;
}
PlayLists::Entry entryOf(Component& part) { return {part.gameObject().sceneOrder(), part.index(), &part}; }
}  // namespace

PlayLists::List& PlayLists::listOf(Component& part) {
  // The part remembers its list: no lookup by type after the first time.
  if (!part.playList_) part.playList_ = &lists_[part.kind()];
  // The cached pointer stays good as the map grows, because unordered_map doesn't move its
  // elements on a rehash.
  return *static_cast<List*>(part.playList_);
}

void PlayLists::attached(Component& part) {
  List& l = listOf(part);
  // Doubling keeps reallocations rare: a fifth part on a capacity of 4 reserves 8.
  if (++l.parts > l.items.capacity()) l.items.reserve(std::max(l.parts, 2 * l.items.capacity()));
}

void PlayLists::add(Component& part, uint64_t orderVersion) {
  List& l = listOf(part);
  ensureSorted(l, orderVersion);
  Entry e = entryOf(part);
  l.items.insert(std::lower_bound(l.items.begin(), l.items.end(), e, before), e);
}

void PlayLists::remove(Component& part, uint64_t orderVersion) {
  List& l = listOf(part);
  ensureSorted(l, orderVersion);
  // Erased in place: the rest keeps its order.
  auto pos = std::lower_bound(l.items.begin(), l.items.end(), entryOf(part), before);
  // The search gives only the place where the part would stand, so a part that isn't listed is
  // left alone.
  if (pos != l.items.end() && pos->part == &part) l.items.erase(pos);
}

void PlayLists::addRun(const std::vector<Component*>& parts, uint64_t orderVersion) {
  ++runs_;
  for (Component* first : parts) {
    List& l = listOf(*first);
    if (l.runStamp == runs_) continue;  // this list's share is in already
    l.runStamp = runs_;
    ensureSorted(l, orderVersion);
    run_.clear();
    // Compares cached list pointers, so each part must have been through attached() or listOf()
    // before.
    for (Component* p : parts)
      if (p->playList_ == first->playList_) run_.push_back(entryOf(*p));
    // Only the first entry is searched for; the rest follow it unchecked, which is why parts must
    // arrive in scene order.
    auto at = std::lower_bound(l.items.begin(), l.items.end(), run_.front(), before);
    l.items.insert(at, run_.begin(), run_.end());
  }
}

void PlayLists::removeRun(const std::vector<Component*>& parts, uint64_t first, uint64_t end, uint64_t orderVersion) {
  ++runs_;
  for (Component* p : parts) {
    List& l = listOf(*p);
    if (l.runStamp == runs_) continue;
    l.runStamp = runs_;
    ensureSorted(l, orderVersion);
    // Index 0 sorts at or before any part of that object, and the null part is never read. For [5,
    // 9), orders 5 to 8 go.
    auto from = std::lower_bound(l.items.begin(), l.items.end(), Entry{first, 0, nullptr}, before);
    auto to = std::lower_bound(from, l.items.end(), Entry{end, 0, nullptr}, before);
    l.items.erase(from, to);
  }
}

void PlayLists::ensureSorted(List& l, uint64_t orderVersion) {
  if (l.sortedFor == orderVersion) return;
  // Keys are reread from the objects before sorting, as the old ones belong to the previous
  // numbering.
  for (Entry& e : l.items) e = entryOf(*e.part);
  // Every part has its own (object, index) key, so an unstable sort gives one order.
  std::sort(l.items.begin(), l.items.end(), before);
  l.sortedFor = orderVersion;
}

bool PlayLists::anyOf(const std::type_info& kind) const {
  auto it = lists_.find(kind);
  return it != lists_.end() && !it->second.items.empty();
}

const std::vector<PlayLists::Entry>* PlayLists::sorted(const std::type_info& kind, uint64_t orderVersion) {
  auto it = lists_.find(kind);
  if (it == lists_.end()) return nullptr;
  ensureSorted(it->second, orderVersion);
  return &it->second.items;
}

}  // namespace playroom
