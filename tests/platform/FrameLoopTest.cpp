// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop: hook order, fixed physics steps, timed routines, deferred loads, and
// a missing reference ending only the callback that meets it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/parts/Button.h"
#include "platform/engine/Engine.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

// Shared by all Probe objects, in whatever engine they run. A test that reads it clears it first,
// and again after a phase whose entries it does not want.
std::vector<std::string> journal;

class Probe : public Script<Probe> {
 public:
  PLAYROOM_SCRIPT(Probe);
  std::string label = "p";
  GameObject* target = nullptr;
  bool loadInUpdate = false;
  int loadScene1 = -1;  // frame on which update asks for scene 1
  int updates = 0;

  // The strings are the keys under which scene data sets these members; a key left out of the data
  // keeps the default given above.
  void fields(FieldVisitor& f) override {
    f("label", label);
    f("target", target);
    f("loadScene1", loadScene1);
  }
  void awake() override { journal.push_back(label + ".awake"); }
  void start() override { journal.push_back(label + ".start"); }
  void fixedUpdate() override { journal.push_back(label + ".fixed"); }
  void update() override {
    journal.push_back(label + ".update");
    // The counter is raised before the comparison, so the first update is number 1 and the default
    // of -1 never matches.
    if (++updates == loadScene1) loadScene(1);
  }
  void lateUpdate() override { journal.push_back(label + ".late"); }
  void Poke() { journal.push_back(label + ".poke"); }
};

// Counts its updates, then fails on a missing reference in the same call.
class NeedsTarget : public Script<NeedsTarget> {
 public:
  PLAYROOM_SCRIPT(NeedsTarget);
  GameObject* target = nullptr;
  int before = 0, after = 0;
  void fields(FieldVisitor& f) override { f("target", target); }
  void update() override {
    ++before;
    // With target null, need() ends the update at this point, so the line after it is not reached.
    need(target).setActive(false);
    ++after;
  }
};

class Waiter : public Script<Waiter> {
 public:
  PLAYROOM_SCRIPT(Waiter);
  std::vector<uint64_t> stepsAt;
  void start() override { startRoutine(Steps()); }
  // Notes the frame number at the start and after each wait. The first entry is written before any
  // wait, in the same frame as start. The last wait of 10 seconds outlasts the tests, which run at
  // most 70 frames, so they see three entries at most.
  Routine Steps() {
    stepsAt.push_back(engine().time().frame());
    co_await WaitSeconds{0.5};
    stepsAt.push_back(engine().time().frame());
    co_await NextFrame{};
    stepsAt.push_back(engine().time().frame());
    co_await WaitSeconds{10};
    stepsAt.push_back(engine().time().frame());
  }
};

// Poke is registered by name as well, because a button in scene data refers to its method by a
// string.
void registerProbes(ScriptRegistry& r) {
  r.add<Probe>();
  r.method("Poke", &Probe::Poke);
  r.add<NeedsTarget>();
  r.add<Waiter>();
}

const char* kTwoProbes = R"({"objects": [
  {"name": "A", "scripts": {"Probe": {"label": "a"}}},
  {"name": "B", "scripts": {"Probe": {"label": "b"}}}]})";

TEST(FrameLoop, HooksRunInTheDocumentedOrder) {
  journal.clear();
  TinyScene t({kTwoProbes}, registerProbes);
  // Awake runs while the scene is loaded, inside the constructor, before any frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake"}));
  journal.clear();
  // 0.02 s is exactly one fixed step, so each script gets one fixedUpdate. Each hook runs on both
  // objects before the next hook begins.
  t.frames(1, 0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update",
                                               "a.late", "b.late"}));
}

// One frame length, how many such frames are run, and the fixed steps they must add up to.
struct StepCase {
  double dt;
  int frames;
  int steps;  // fixed steps of one script over the frames
};
// Names the case in test listings.
void PrintTo(const StepCase& c, std::ostream* os) { *os << "dt " << c.dt << " x" << c.frames; }


class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, FollowGameTimeAndAreCapped) {
  journal.clear();
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"Probe": {"label": "a"}}}]})"}, registerProbes);
  t.frames(GetParam().frames, GetParam().dt);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.fixed"), GetParam().steps);
}

// A step is 0.02 s: 60 frames of 1/60 s make 1 s and 50 steps, frames of 0.04 s hold two steps
// each, and frames of 0.01 s give one step every second frame. Frames of 1 s would hold 50 steps
// each but are cut to five, so three of them give 15.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps,
                         ::testing::Values(StepCase{1.0 / 60, 60, 50}, StepCase{0.02, 100, 100}, StepCase{0.04, 10, 20},
                                           StepCase{0.01, 10, 5}, StepCase{1.0, 3, 15}));

TEST(FrameLoop, AnInactiveScriptGetsNoHooksAndStartsWhenShown) {
  journal.clear();
  TinyScene t({R"({"objects": [{"name": "A", "active": false, "children": [{"name": "B", "scripts": {"Probe": {"label": "b"}}}]}]})"},
              registerProbes);
  t.frames(3);
  // Awake reaches a script even under an inactive parent; start and the frame hooks wait until it
  // is active.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.awake"}));
  t.object("A").setActive(true);
  // Too short a frame to complete a fixed step, so b.fixed must not appear in the list below.
  t.frames(1, 0.001);
  EXPECT_EQ(journal, (std::vector<std::string>{"b.awake", "b.start", "b.update", "b.late"}));
}

TEST(FrameLoop, AMissingReferenceEndsOnlyThatCall) {
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"NeedsTarget": {}}}]})"}, registerProbes);
  t.frames(3);
  auto* s = t.object("A").get<NeedsTarget>();
  EXPECT_EQ(s->before, 3);
  EXPECT_EQ(s->after, 0);
}

TEST(FrameLoop, RoutinesWaitGameSecondsOrOneFrame) {
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"Waiter": {}}}]})"}, registerProbes);
  // Enough for the first three entries, while the 10 second wait is still pending at the end.
  t.frames(40);
  auto* w = t.object("A").get<Waiter>();
  // Started in frame 1; 0.5 s of 1/60 s frames is 30 frames later; then one frame.
  EXPECT_EQ(w->stepsAt, (std::vector<uint64_t>{1, 31, 32}));
}

TEST(FrameLoop, RoutinesEndWithTheirObjectsDeactivation) {
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"Waiter": {}}}]})"}, registerProbes);
  t.frames(10);
  // Frame 10 falls within the half-second wait, which would have ended in frame 31.
  t.object("A").setActive(false);
  t.frames(30);
  t.object("A").setActive(true);
  t.frames(30);
  auto* w = t.object("A").get<Waiter>();
  // The 60 frames since then would have been enough for the wait to end. The single entry shows
  // that the routine was not resumed, and that start did not run a second time to begin a new one.
  EXPECT_EQ(w->stepsAt, (std::vector<uint64_t>{1}));
  EXPECT_EQ(t.engine().scene()->routines().count(), 0u);
}

TEST(FrameLoop, ASceneLoadTakesEffectAtTheEndOfTheFrame) {
  journal.clear();
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"Probe": {"label": "a", "loadScene1": 2}}},
                               {"name": "B", "scripts": {"Probe": {"label": "b"}}}]})",
               R"({"objects": [{"name": "C", "scripts": {"Probe": {"label": "c"}}}]})"},
              registerProbes);
  // The first frame takes the start hooks and update number 1. Script A asks for the load in
  // update number 2, so the journal is cleared between the two frames. Both frames are too short
  // for a fixed step.
  t.frames(1, 0.001);
  journal.clear();
  t.frames(1, 0.001);
  // The old scene finishes its frame; the new one is built (awake) at its end.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.update", "a.late", "b.late", "c.awake"}));
  EXPECT_EQ(t.engine().activeSceneNumber(), 1);
  ASSERT_EQ(t.engine().events().all().size(), 1u);
  EXPECT_EQ(t.engine().events().all()[0].type, "load");
}

// A scene built ahead on another thread (as the window does while a finger is on the
// button that opens it): none of its scripts wakes until its load, which takes it rather
// than reading the file again, unless the file changed since.
TEST(FrameLoop, ALoadTakesTheSceneBuiltAheadUnlessItsFileChanged) {
  struct Case {
    const char* what;
    bool rewritten;
  };
  for (const Case& c : {Case{"the file as it was", false}, Case{"the file changed since", true}}) {
    SCOPED_TRACE(c.what);
    journal.clear();
    TinyScene t({kTwoProbes, R"({"objects": [{"name": "C", "scripts": {"Probe": {"label": "c"}}}]})"}, registerProbes);
    Engine::BuiltAhead built;
    // join() waits for the thread to finish, so built is complete before this thread reads it.
    std::thread([&] { built = t.engine().buildAhead(1); }).join();
    ASSERT_TRUE(built.scene);
    // Read before the move below gives the scene away; the number later tells whether the active
    // scene is this very one.
    uint64_t aheadSerial = built.scene->serial();
    t.engine().offerBuilt(std::move(built));
    EXPECT_EQ(t.engine().builtAheadNumber(), 1);
    t.frames(1);
    journal.clear();
    // The stream is a temporary, closed at the end of the statement, so the new text is in the
    // file before the load is requested.
    if (c.rewritten)
      std::ofstream(t.engine().sceneFile(1)) << R"({"objects": [{"name": "D", "scripts": {"Probe": {"label": "dd"}}}]})";
    t.engine().requestLoad(1);
    t.frames(1);
    ASSERT_EQ(t.engine().activeSceneNumber(), 1);
    // Equal serials mean the scene built ahead was taken over; a scene read again from the file
    // has another number.
    EXPECT_EQ(t.engine().scene()->serial() == aheadSerial, !c.rewritten);
    // A load happens at the end of the frame, so the new scene's awake is the last entry. The
    // label tells which text it was built from.
    EXPECT_EQ(journal.back(), c.rewritten ? "dd.awake" : "c.awake");
    EXPECT_EQ(t.engine().builtAheadNumber(), -1) << "the load let go of it";
  }
}

TEST(FrameLoop, ARequestForAMissingSceneKeepsTheCurrentOne) {
  TinyScene t({kTwoProbes}, registerProbes);
  int missing = -1;
  // Records the number the engine reports, so the test sees both that the request was noticed and
  // which scene it was for.
  t.engine().onMissingScene = [&](int n) { missing = n; };
  // No scene 42 in the tiny data folder nor in the shipped one behind it.
  t.engine().requestLoad(42);
  t.frames(1);
  EXPECT_EQ(missing, 42);
  EXPECT_EQ(t.engine().activeSceneNumber(), 0);
  EXPECT_NE(t.engine().scene()->find("A"), nullptr);
}

TEST(FrameLoop, SceneDataBindsButtonsToRegisteredMethods) {
  journal.clear();
  TinyScene t({R"({"objects": [{"name": "A", "scripts": {"Probe": {"label": "a"}}},
    {"name": "Btn", "button": {"onClick": [{"object": "A", "script": "Probe", "method": "Poke"}]}}]})"},
              registerProbes);
  // Clicks the button directly, without a pointer event or a frame, so only the binding from the
  // scene data is tested.
  t.object("Btn").get<Button>()->click();
  EXPECT_EQ(journal.back(), "a.poke");
}

TEST(FrameLoop, FramesWhileAnAdCoversTheGamePassWithoutGameTime) {
  // An ads client whose covering state the test switches by hand, and which keeps the last point
  // it was given.
  struct CoveringAds : AdsClient {
    bool covering = true;
    // Starts away from the expected point, so that an x of 0 below can only come from the tap
    // being passed on.
    Vec2 tapped{99, 99};
    void removeBanner() override {}
    void requestInterstitial() override {}
    bool coversGame() const override { return covering; }
    void tapWhileCovering(Vec2 p) override { tapped = p; }
  } ads;
  ScriptRegistry registry;
  registerProbes(registry);
  SilentAudio audio;
  TinyScene fixture({kTwoProbes}, registerProbes);  // only for its data folder
  // Built by hand so that the engine gets the fake ads client. The fixture is declared earlier and
  // so outlives this engine, which uses its data folder.
  Engine e(registry, EngineConfig{fixture.engine().assets().dataDir(), "", 1}, ads, audio);
  e.loadSceneNow(0);
  // Drops the awake entries of both the fixture's scene and the one just loaded.
  journal.clear();
  // Given in screen coordinates; the ads client receives x = 0 for 640, so the point was converted
  // on the way.
  e.input().queuePointer({PointerEvent::Down, {640, 400}});
  e.frame(0.1);
  EXPECT_EQ(e.time().now(), 0.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ads.tapped.x, 0.0f);
  ads.covering = false;
  e.frame(0.1);
  // Only the second frame counts: the 0.1 s that passed under the ad is not made up afterwards, or
  // this would be 0.2.
  EXPECT_DOUBLE_EQ(e.time().now(), 0.1);
}

}  // namespace
}  // namespace playroom::testing
