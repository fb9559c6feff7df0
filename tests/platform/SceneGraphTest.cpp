// SPDX-License-Identifier: GPL-3.0-or-later
// Scene objects: active flags, world positions, paths, copies of templates, singleton
// references across scene loads.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

class Holder : public SingletonScript<Holder> {
 public:
  PLAYROOM_SCRIPT(Holder);
  GameObject* inside = nullptr;
  GameObject* outside = nullptr;
  void fields(FieldVisitor& f) override {
    f("inside", inside);
    f("outside", outside);
  }
};

// Looks for the singleton in its start, its first frame.
class Reader : public Script<Reader> {
 public:
  PLAYROOM_SCRIPT(Reader);
  Holder* found = nullptr;
  void start() override { found = Holder::instance; }
};

void registerHolder(ScriptRegistry& r) {
  r.add<Holder>();
  r.add<Reader>();
}

const char* kTree = R"({"objects": [
  {"name": "Root", "pos": [1, 2], "children": [
    {"name": "Child", "pos": [3, 4, 5], "tag": "Thing", "children": [{"name": "Leaf", "tag": "Thing", "sprite": {}}]},
    {"name": "Holder", "scripts": {"Holder": {"inside": "Root/Child/Leaf", "outside": "Other"}}}]},
  {"name": "Other", "tag": "Thing"}]})";

TEST(SceneGraph, WorldPositionsFollowParents) {
  TinyScene t({kTree}, registerHolder);
  GameObject& leaf = t.object("Root/Child/Leaf");
  EXPECT_EQ(leaf.position(), (Vec3{4, 6, 5}));
  leaf.setPosition({0, 0, 0});
  EXPECT_EQ(leaf.localPosition(), (Vec3{-4, -6, -5}));
  EXPECT_EQ(leaf.path(), "Root/Child/Leaf");
}

TEST(SceneGraph, ActiveInSceneNeedsEveryAncestor) {
  TinyScene t({kTree}, registerHolder);
  GameObject& leaf = t.object("Root/Child/Leaf");
  t.object("Root").setActive(false);
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.activeInScene());
  EXPECT_EQ(t.engine().scene()->findActiveWithTag("Thing").size(), 1u);  // only Other
  t.object("Root").setActive(true);
  EXPECT_EQ(t.engine().scene()->findActiveWithTag("Thing").size(), 3u);
}

TEST(SceneGraph, ACopyPointsItsInnerReferencesIntoTheCopy) {
  TinyScene t({kTree}, registerHolder);
  Scene& scene = *t.engine().scene();
  GameObject& copy = scene.instantiate(t.object("Root"));
  auto* h = copy.child("Holder")->get<Holder>();
  EXPECT_EQ(h->inside, copy.find("Child/Leaf"));
  EXPECT_NE(h->inside, &t.object("Root/Child/Leaf"));
  EXPECT_EQ(h->outside, &t.object("Other"));  // outside the template: kept
  EXPECT_EQ(copy.position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(scene.activeScriptsOf<Holder>().size(), 2u);
}

TEST(SceneGraph, TheSingletonReferenceIsClearedWhenItsSceneUnloads) {
  TinyScene t({kTree, R"({"objects": []})"}, registerHolder);
  t.frames(1);
  ASSERT_NE(Holder::instance, nullptr);
  EXPECT_EQ(Holder::instance, t.object("Root/Holder").get<Holder>());
  t.engine().requestLoad(1);
  t.frames(1);
  EXPECT_EQ(Holder::instance, nullptr);
}

// The reader comes first in the file and the singleton starts hidden: it never starts,
// yet its `instance` is there from the load on.
const char* kReaderBeforeHiddenSingleton = R"({"objects": [
  {"name": "Reader", "scripts": {"Reader": {}}},
  {"name": "Hidden", "active": false, "children": [{"name": "Holder", "scripts": {"Holder": {}}}]}]})";

TEST(SceneGraph, TheSingletonIsThereFromTheLoadWhateverTheStartOrder) {
  TinyScene t({kReaderBeforeHiddenSingleton, kReaderBeforeHiddenSingleton}, registerHolder);
  EXPECT_EQ(Holder::instance, t.object("Hidden/Holder").get<Holder>()) << "set at load, before any frame";
  t.frames(1);
  EXPECT_EQ(t.object("Reader").get<Reader>()->found, t.object("Hidden/Holder").get<Holder>());
  EXPECT_FALSE(t.object("Hidden/Holder").get<Holder>()->started());

  // Loading the same scene again: the old one's unload clears `instance`, the new
  // scene's load sets it to the new script.
  t.engine().requestLoad(1);
  t.frames(2);
  ASSERT_EQ(t.engine().activeSceneNumber(), 1);
  EXPECT_EQ(Holder::instance, t.object("Hidden/Holder").get<Holder>());
  EXPECT_EQ(t.object("Reader").get<Reader>()->found, Holder::instance);
}

TEST(SceneGraph, DestroyedObjectsLeaveThePlayButStayValid) {
  TinyScene t({kTree}, registerHolder);
  GameObject& leaf = t.object("Root/Child/Leaf");
  leaf.destroy();
  EXPECT_EQ(t.engine().scene()->find("Root/Child/Leaf"), nullptr);
  EXPECT_FALSE(leaf.activeInScene());
  EXPECT_EQ(leaf.name(), "Leaf");  // a held reference does not dangle
}

}  // namespace
}  // namespace playroom::testing
