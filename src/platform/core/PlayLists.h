#pragma once
// The parts of one scene that are in play, one list per part type, kept by the scene's
// lifecycle as objects come into and go out of play (Scene::refresh). Physics, UI hit
// testing and drawing read these lists instead of walking the whole scene. A list is
// in scene order (depth-first, then the order of the parts on their object) and is
// sorted again only after it changed. Scripts are all listed under Behaviour; any other
// part under its own type.
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace playroom {

class PlayLists {
 public:
  // Typed view of one list; valid until the list changes.
  template <class T>
  class View {
   public:
    explicit View(const std::vector<Component*>* items) : items_(items) {}
    size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    T* operator[](size_t i) const { return static_cast<T*>((*items_)[i]); }
    struct Iterator {
      const Component* const* p;
      T* operator*() const { return static_cast<T*>(const_cast<Component*>(*p)); }
      Iterator& operator++() {
        ++p;
        return *this;
      }
      bool operator!=(const Iterator& o) const { return p != o.p; }
    };
    Iterator begin() const { return {items_ ? items_->data() : nullptr}; }
    Iterator end() const { return {items_ ? items_->data() + items_->size() : nullptr}; }

   private:
    const std::vector<Component*>* items_;
  };

  void add(Component& part);
  void remove(Component& part);
  bool anyOf(const std::type_info& kind) const;
  // The list of one kind, sorted by scene order; orderVersion names the numbering of
  // the objects (GameObject::sceneOrder), which changes when objects are added.
  const std::vector<Component*>* sorted(const std::type_info& kind, uint64_t orderVersion);

 private:
  struct List {
    std::vector<Component*> items;
    uint64_t sortedFor = 0;
    bool changed = false;
  };
  std::unordered_map<std::type_index, List> lists_;
};

}  // namespace playroom
