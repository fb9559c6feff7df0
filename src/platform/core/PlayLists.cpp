#include "platform/core/PlayLists.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace playroom {

void PlayLists::add(Component& part) {
  List& l = lists_[part.kind()];
  l.items.push_back(&part);
  l.changed = true;
}

void PlayLists::remove(Component& part) {
  auto it = lists_.find(part.kind());
  if (it == lists_.end()) return;
  auto& items = it->second.items;
  // Erased in place: the rest keeps its order, so no sort is needed afterwards.
  if (auto pos = std::find(items.begin(), items.end(), &part); pos != items.end()) items.erase(pos);
}

bool PlayLists::anyOf(const std::type_info& kind) const {
  auto it = lists_.find(kind);
  return it != lists_.end() && !it->second.items.empty();
}

const std::vector<Component*>* PlayLists::sorted(const std::type_info& kind, uint64_t orderVersion) {
  auto it = lists_.find(kind);
  if (it == lists_.end()) return nullptr;
  List& l = it->second;
  if (l.changed || l.sortedFor != orderVersion) {
    // Every part has its own (object, index) key, so an unstable sort gives one order.
    std::sort(l.items.begin(), l.items.end(), [](const Component* a, const Component* b) {
      uint64_t oa = a->gameObject().sceneOrder(), ob = b->gameObject().sceneOrder();
      return oa != ob ? oa < ob : a->index() < b->index();
    });
    l.changed = false;
    l.sortedFor = orderVersion;
  }
  return &l.items;
}

}  // namespace playroom
