// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of one scene that are in play, one list per part type, kept by the scene's
// lifecycle as objects come into and go out of play (Scene::refresh). Physics, UI hit
// testing and drawing read these lists instead of walking the whole scene. A list is
// kept in scene order (depth-first, then the order of the parts on their object): a
// part goes in and out at its place, found by binary search; the list is sorted again
// only when objects were added to the scene (the numbering changed). Scripts are all listed under Behaviour; any other
// part under its own type.
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace playroom {

class PlayLists {
 public:
  // One listed part with its sort key (object's scene order, place on the object), kept
  // beside it so that a search does not chase pointers.
  struct Entry {
    uint64_t order;
    size_t index;
    Component* part;
  };

  // Typed view of one list; valid until the list changes.
  template <class T>
  class View {
   public:
    explicit View(const std::vector<Entry>* items) : items_(items) {}
    size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    T* operator[](size_t i) const { return static_cast<T*>((*items_)[i].part); }
    struct Iterator {
      const Entry* p;
      T* operator*() const { return static_cast<T*>(p->part); }
      Iterator& operator++() {
        ++p;
        return *this;
      }
      bool operator!=(const Iterator& o) const { return p != o.p; }
    };
    Iterator begin() const { return {items_ ? items_->data() : nullptr}; }
    Iterator end() const { return {items_ ? items_->data() + items_->size() : nullptr}; }

   private:
    const std::vector<Entry>* items_;
  };

  // orderVersion names the current numbering of the objects (GameObject::sceneOrder).
  // Every part of the scene is counted when it is attached, in or out of play, so that
  // its list has room for it: coming into play never allocates.
  void attached(Component& part);
  void add(Component& part, uint64_t orderVersion);
  void remove(Component& part, uint64_t orderVersion);
  // The parts of one subtree coming into play together, in scene order: each list gets
  // its share in one insert (the subtree's orders hold no listed part before).
  void addRun(const std::vector<Component*>& parts, uint64_t orderVersion);
  // The parts of the subtree [first, end) of scene orders going out of play together:
  // each list they are in loses that run in one erase.
  void removeRun(const std::vector<Component*>& parts, uint64_t first, uint64_t end, uint64_t orderVersion);
  bool anyOf(const std::type_info& kind) const;
  // The list of one kind, sorted by scene order; orderVersion names the numbering of
  // the objects (GameObject::sceneOrder), which changes when objects are added.
  const std::vector<Entry>* sorted(const std::type_info& kind, uint64_t orderVersion);

 private:
  struct List {
    std::vector<Entry> items;
    uint64_t sortedFor = 0;  // the numbering the list is sorted for
    size_t parts = 0;  // attached parts of this kind, in play or not
    uint64_t runStamp = 0;  // the run that last touched this list
  };
  std::vector<Entry> run_;  // one list's share of a run, reused
  uint64_t runs_ = 0;
  List& listOf(Component& part);
  static void ensureSorted(List& l, uint64_t orderVersion);
  std::unordered_map<std::type_index, List> lists_;
};

}  // namespace playroom
