#include "platform/core/Scene.h"

#include "platform/core/ScriptCall.h"

#include <algorithm>

#include "platform/parts/Camera.h"
#include "platform/physics/Physics2D.h"

namespace playroom {

Scene::Scene(Engine& engine, int number, std::string file)
    : engine_(&engine), number_(number), file_(std::move(file)), physics_(std::make_unique<Physics2D>(*this)) {}

Scene::~Scene() {
  // Routines first (they run under scripts), then the physics world, then the objects.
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
  return o;
}

void Scene::registerBehaviour(Behaviour& b) {
  behaviours_.push_back(&b);
  if (!building_) b.claimInstance();
}

void Scene::wake(size_t first) {
  if (building_ > 0) --building_;
  // Indexes: an awake may copy objects, whose scripts wake in their own build.
  size_t end = behaviours_.size();
  for (size_t i = first; i < end; ++i) behaviours_[i]->claimInstance();
  for (size_t i = first; i < end; ++i) callScript(*behaviours_[i], Hook::Awake, [b = behaviours_[i]] { b->awake(); });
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
    if (o.tag() == tag && o.activeInScene()) out.push_back(&o);
  });
  return out;
}

Camera* Scene::mainCamera() const {
  Camera* found = nullptr;
  forEach([&](GameObject& o) {
    if (!found && o.activeInScene())
      if (auto* c = o.get<Camera>()) found = c;
  });
  return found;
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
  return copy;
}

}  // namespace playroom
