// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Scene.h"

#include <algorithm>
#include <atomic>

#include "platform/core/ScriptCall.h"

namespace playroom {

namespace {
std::atomic<uint64_t> scenesMade{0};  // scenes may be built on the start-up thread
}

Scene::Scene(SceneHost& engine, int number, std::string file)
    : engine_(&engine),
      number_(number),
      file_(std::move(file)),
      serial_(++scenesMade) {}

Scene::~Scene() {
  // Everything goes out of play first (onDisable, routines end), then the routines
  // started meanwhile, then the singletons let go, the physics world, the objects.
  for (size_t i = 0; i < roots_.size(); ++i) {
    roots_[i]->active_ = false;
    refresh(*roots_[i]);
  }
  routines_.clear();
  for (Behaviour* b : behaviours_) b->releaseInstance();
  physics_.reset();
  behaviours_.clear();
  owned_.clear();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *owned_.back();
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  } else {
    roots_.push_back(&o);
  }
  ++shapeVersion_;
  refresh(o);  // outside a build: in play at once under a parent in play
  return o;
}

void Scene::registerBehaviour(Behaviour& b) {
  behaviours_.push_back(&b);
  if (!building_) b.claimInstance();
}

void Scene::partAttached(Component& part) {
  lists_.attached(part);
  GameObject& o = part.gameObject();
  if (!o.inPlay_) return;  // joins the lists when its object comes into play
  lists_.add(part, currentOrder());
  ++playVersion_;
  if (part.isScript() && !static_cast<Behaviour&>(part).started_) startsPending_ = true;
}

void Scene::endBuild() {
  wake(0);
  if (--building_ > 0) return;
  for (size_t i = 0; i < roots_.size(); ++i) {
    settle(*roots_[i], true);
  }
  tellScripts();
}

void Scene::wake(size_t first) {
  // Indexes: an awake may copy objects, whose scripts wake in their own build.
  size_t end = behaviours_.size();
  for (size_t i = first; i < end; ++i) behaviours_[i]->claimInstance();
  for (size_t i = first; i < end; ++i) callScript(*behaviours_[i], Hook::Awake, [b = behaviours_[i]] { b->awake(); });
}

void Scene::refresh(GameObject& o) {
  if (building_) return;  // settled when the build ends
  settle(o, false);
  tellScripts();
}

void Scene::settle(GameObject& root, bool full) {
  // One object turning takes its whole subtree in or out of play, one way: the parts
  // that move fill one run of each list, so each list changes by one insert or erase.
  uint64_t order = currentOrder();
  batch_.clear();
  bool entering = false;
  settleTree(root, full, entering);
  if (batch_.empty()) return;
  if (entering) lists_.addRun(batch_, order);
  else lists_.removeRun(batch_, root.sceneOrder(), root.subtreeEnd(), order);
}

void Scene::settleTree(GameObject& o, bool full, bool& entering) {
  bool now = o.active_ && !o.destroyed_ && (!o.parent_ || o.parent_->inPlay_);
  if (now != o.inPlay_) {
    o.inPlay_ = now;
    entering = now;
    if (now) enter(o);
    else leave(o);
  } else if (!full) {
    return;  // nothing changes below an object whose state stays
  }
  for (size_t i = 0; i < o.children_.size(); ++i) settleTree(*o.children_[i], full, entering);
}

void Scene::enter(GameObject& o) {
  o.playOrder_ = ++playCounter_;
  ++playVersion_;
  for (const auto& part : o.parts_) {
    batch_.push_back(part.get());
    if (!part->isScript()) {
      if (part->actsOnPlay()) notices_.push_back({part.get(), true});
      continue;
    }
    auto& b = static_cast<Behaviour&>(*part);
    if (!b.started_) startsPending_ = true;
    notices_.push_back({&b, true});
  }
}

void Scene::leave(GameObject& o) {
  ++playVersion_;
  for (const auto& part : o.parts_) {
    batch_.push_back(part.get());
    if (!part->isScript()) continue;
    auto& b = static_cast<Behaviour&>(*part);
    // At this moment: switched on again in the same frame, the routine stays ended.
    routines_.stop(&b);
    notices_.push_back({&b, false});
  }
}

void Scene::tellScripts() {
  if (telling_) return;  // the loop below also tells what its callbacks change
  telling_ = true;
  for (size_t i = 0; i < notices_.size(); ++i) {
    Notice n = notices_[i];
    if (!n.part->isScript()) {
      if (n.part->gameObject().inPlay_) n.part->cameIntoPlay();  // still in play once settled
      continue;
    }
    Behaviour& b = static_cast<Behaviour&>(*n.part);
    // Told only when the change still holds and was not told yet, so that the two
    // calls alternate even when a callback turns the object back.
    if (n.enabled != b.gameObject().inPlay_ || n.enabled == b.enabledTold_) continue;
    b.enabledTold_ = n.enabled;
    if (n.enabled) callScript(b, Hook::OnEnable, [&] { b.onEnable(); });
    else callScript(b, Hook::OnDisable, [&] { b.onDisable(); });
  }
  notices_.clear();
  telling_ = false;
}

// Depth-first numbering, by recursion: it allocates nothing (objects nest at most a
// few dozen deep).
void Scene::numberFrom(GameObject& o, uint64_t& n) {
  o.sceneOrder_ = n++;
  for (GameObject* c : o.children_) numberFrom(*c, n);
  o.subtreeEnd_ = n;
}

uint64_t Scene::currentOrder() const {
  if (numberedVersion_ != shapeVersion_) {
    uint64_t n = 0;
    for (GameObject* r : roots_) numberFrom(*r, n);
    numberedVersion_ = shapeVersion_;
  }
  return shapeVersion_;
}

GameObject* Scene::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (!r->exists() || r->name() != head) continue;
    if (slash == std::string_view::npos) return r;
    if (GameObject* hit = r->find(path.substr(slash + 1))) return hit;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::findActiveWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEach([&](GameObject& o) {
    if (o.inPlay_ && o.tag() == tag) out.push_back(&o);
  });
  // Play order is unique per object, and follows scene order within one settle.
  std::sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) { return a->playOrder_ < b->playOrder_; });
  return out;
}

GameObject& Scene::copyTree(const GameObject& src, GameObject* parent,
                            std::vector<std::pair<const GameObject*, GameObject*>>& map) {
  GameObject& o = create(src.name(), parent);
  o.tag_ = src.tag_;
  o.layer_ = src.layer_;
  o.active_ = src.active_;
  o.local_ = src.local_;
  o.rotation_ = src.rotation_;
  map.emplace_back(&src, &o);
  for (const auto& part : src.parts()) o.attach(part->clone());
  for (GameObject* c : src.children())
    if (c->exists()) copyTree(*c, &o, map);
  return o;
}

namespace {
// Points references that lead into the copied tree at their copies.
class RemapVisitor final : public FieldVisitor {
 public:
  explicit RemapVisitor(const std::vector<std::pair<const GameObject*, GameObject*>>& map) : map_(map) {}
  void value(const char*, int&) override {}
  void value(const char*, float&) override {}
  void value(const char*, bool&) override {}
  void value(const char*, std::string&) override {}
  void value(const char*, Vec2&) override {}
  void value(const char*, Vec3&) override {}
  void value(const char*, Color&) override {}
  void value(const char*, std::vector<std::string>&) override {}
  void value(const char*, std::vector<Color>&) override {}
  void choice(const char*, int&, std::initializer_list<const char*>) override {}
  void asset(const char*, std::string&, AssetKind) override {}
  void convexPieces(const char*, const char*, std::vector<std::vector<Vec2>>&) override {}
  void regionPieces(const char*, const GameObject&, std::vector<std::vector<Vec2>>&) override {}
  void namedValues(const char*, NamedValuesSlot&) override {}  // values only, no references
  void recordList(const char*, RecordListSlot& s) override {
    for (size_t i = 0; i < s.size(); ++i) s.visit(i, *this);
  }
  void reference(const char*, RefSlot& s) override {
    if (GameObject* m = mapped(s.get())) s.set(m, s.index());
  }
  void referenceList(const char*, RefListSlot& s) override {
    for (size_t i = 0; i < s.size(); ++i)
      if (GameObject* m = mapped(s.get(i))) s.setAt(i, m, s.index(i));
  }

 private:
  GameObject* mapped(GameObject* o) const {
    for (auto& [from, to] : map_)
      if (from == o) return to;
    return nullptr;
  }
  const std::vector<std::pair<const GameObject*, GameObject*>>& map_;
};
}  // namespace

GameObject& Scene::instantiate(const GameObject& source) {
  std::vector<std::pair<const GameObject*, GameObject*>> map;
  size_t firstNew = behaviours_.size();
  beginBuild();
  GameObject& copy = copyTree(source, nullptr, map);
  Vec3 p = source.position();
  copy.setLocalPosition(p);
  copy.setLocalRotation(source.rotation());
  RemapVisitor remap(map);
  for (auto& [from, to] : map)
    for (const auto& part : to->parts()) part->fields(remap);
  wake(firstNew);
  // Inside another build (an awake that copies) the copy comes into play with it.
  if (--building_ == 0) {
    settle(copy, true);
    tellScripts();
  }
  return copy;
}

}  // namespace playroom
