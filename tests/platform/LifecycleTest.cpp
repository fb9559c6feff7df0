// SPDX-License-Identifier: GPL-3.0-or-later
// Coming into and going out of play: onEnable / onDisable at the moment a flag turns
// (own, ancestor, destroy, copies, loads, unloads), routines that end with their owner's
// play, the lists of parts in play, and the tag search in the order of coming into play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/pooling/ObjectPooler.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

std::vector<std::string> journal;

class Watcher : public Script<Watcher> {
 public:
  PLAYROOM_SCRIPT(Watcher);
  std::string label = "w";
  bool backOnWhenDisabled = false;  // switches its own object on again from onDisable
  void fields(FieldVisitor& f) override {
    f("label", label);
    f("backOnWhenDisabled", backOnWhenDisabled);
  }
  void awake() override { journal.push_back(label + ".awake"); }
  void onEnable() override { journal.push_back(label + ".onEnable"); }
  void start() override { journal.push_back(label + ".start"); }
  void onDisable() override {
    journal.push_back(label + ".onDisable");
    if (backOnWhenDisabled) gameObject().setActive(true);
  }
};

// A routine that writes down each of its steps, one frame apart.
class Ticker : public Script<Ticker> {
 public:
  PLAYROOM_SCRIPT(Ticker);
  int ticks = 0;
  void start() override { startRoutine(Tick()); }
  Routine Tick() {
    for (;;) {
      co_await NextFrame{};
      ++ticks;
    }
  }
};

// In its update, switches the target off and on again within that one frame.
class Blinker : public Script<Blinker> {
 public:
  PLAYROOM_SCRIPT(Blinker);
  GameObject* target = nullptr;
  int blinkOnUpdate = 3;
  int updates = 0;
  void fields(FieldVisitor& f) override { f("target", target); }
  void update() override {
    if (++updates != blinkOnUpdate) return;
    target->setActive(false);
    target->setActive(true);
  }
};

void registerWatchers(ScriptRegistry& r) {
  r.add<Watcher>();
  r.add<Ticker>();
  r.add<Blinker>();
}

const char* kTree = R"({"objects": [
  {"name": "Parent", "children": [{"name": "A", "scripts": {"Watcher": {"label": "a"}}}]},
  {"name": "B", "active": false, "scripts": {"Watcher": {"label": "b"}}}]})";

TEST(Lifecycle, ScriptsHearWhenTheirObjectComesIntoAndGoesOutOfPlay) {
  journal.clear();
  TinyScene t({kTree, R"({"objects": [{"name": "C", "scripts": {"Watcher": {"label": "c"}}}]})"}, registerWatchers);
  // Every awake of the scene, then onEnable of what is in play; the hidden one waits.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake", "a.onEnable"}));
  t.frames(1);
  journal.clear();

  t.object("Parent").setActive(false);  // through an ancestor, at that moment
  EXPECT_EQ(journal, (std::vector<std::string>{"a.onDisable"}));
  t.object("Parent/A").setActive(false);  // already out of play: nothing to tell
  t.object("Parent").setActive(true);
  t.object("Parent/A").setActive(true);
  t.object("B").setActive(true);
  t.frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.onDisable", "a.onEnable", "b.onEnable", "b.start"}));

  journal.clear();
  GameObject& copy = t.engine().scene()->instantiate(t.object("B"));
  copy.setActive(false);
  t.object("B").destroy();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.awake", "b.onEnable", "b.onDisable", "b.onDisable"}));

  journal.clear();
  t.engine().requestLoad(1);
  t.frames(1);
  // The old scene ends before the new one wakes.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.onDisable", "c.awake", "c.onEnable"}));
}

TEST(Lifecycle, OnEnableAndOnDisableAlternateWhenACallbackTurnsTheObjectBack) {
  journal.clear();
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"Watcher": {"label": "a", "backOnWhenDisabled": true}}}]})"},
              registerWatchers);
  journal.clear();
  t.object("A").setActive(false);
  EXPECT_TRUE(t.object("A").inPlay());
  EXPECT_EQ(journal, (std::vector<std::string>{"a.onDisable", "a.onEnable"}));
}

TEST(Lifecycle, ARoutineEndsWhenItsOwnerLeavesPlayEvenIfSwitchedOnAgainInTheSameFrame) {
  TinyScene t({R"({"objects": [{"name": "T", "scripts": {"Ticker": {}}},
                               {"name": "B", "scripts": {"Blinker": {"target": "T"}}}]})"},
              registerWatchers);
  t.frames(10);  // the blink comes in the third frame's update, before the routines
  auto& ticker = *t.object("T").get<Ticker>();
  EXPECT_EQ(ticker.ticks, 1) << "one step (frame 2), none after the blink";
  EXPECT_TRUE(t.object("T").inPlay());
  EXPECT_EQ(t.engine().scene()->routines().count(&ticker), 0u);
}

TEST(Lifecycle, TheListsOfPartsInPlayFollowFlagsAndCopiesInSceneOrder) {
  TinyScene t({R"({"objects": [
    {"name": "One", "sprite": {}},
    {"name": "Box", "active": false, "children": [{"name": "Two", "sprite": {}}, {"name": "Three", "sprite": {}}]},
    {"name": "Four", "sprite": {}}]})"});
  Scene& scene = *t.engine().scene();
  auto names = [&] {
    std::vector<std::string> out;
    for (Sprite* s : scene.inPlay<Sprite>()) out.push_back(s->gameObject().path());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Four"}));
  t.object("Box").setActive(true);
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Box/Two", "Box/Three", "Four"}));
  scene.instantiate(t.object("Box"));  // a new root: last in scene order
  t.object("Box/Two").setActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Box/Three", "Four", "Box/Two", "Box/Three"}));
  t.object("One").destroy();
  EXPECT_EQ(names().front(), "Box/Three");
}

// Pooled copies used again out of order: the tag search lists them by the time they
// came into play, the one in play longest first.
TEST(TagSearch, ListsObjectsInTheOrderTheyCameIntoPlay) {
  TinyScene t({R"({"objects": [
    {"name": "Still", "tag": "Target"},
    {"name": "Template", "tag": "Target", "active": false},
    {"name": "Pool", "scripts": {"ObjectPooler": {"pooledObject": "Template", "pooledAmount": 3}}}]})"});
  t.frames(1);
  Scene& scene = *t.engine().scene();
  auto& pool = *t.object("Pool").get<ObjectPooler>();
  ASSERT_EQ(pool.pooledObjects.size(), 3u);
  GameObject* c[3] = {pool.pooledObjects[0], pool.pooledObjects[1], pool.pooledObjects[2]};
  for (GameObject* o : c) o->setActive(true);
  EXPECT_EQ(scene.findActiveWithTag("Target"), (std::vector<GameObject*>{&t.object("Still"), c[0], c[1], c[2]}));

  c[0]->setActive(false);  // the first two given back, then lent again the other way round
  c[1]->setActive(false);
  pool.GetPooledObject().setActive(true);  // the earliest free copy: c[0]
  c[1]->setActive(true);
  EXPECT_EQ(scene.findActiveWithTag("Target"), (std::vector<GameObject*>{&t.object("Still"), c[2], c[0], c[1]}));
}

}  // namespace
}  // namespace playroom::testing
