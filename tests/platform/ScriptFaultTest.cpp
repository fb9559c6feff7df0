// SPDX-License-Identifier: GPL-3.0-or-later
// The fault boundary around every call into a script: a missing reference ends only
// the call that meets it; any other exception is logged once, switches that script off
// and leaves the rest of the game running. One fixture scene serves every call site.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/Button.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

bool copying = false;  // true while Copier makes its copy, so awake knows which one it is

// Throws in the call site named by `in`: a missing reference, or with `fault` an index
// out of range. `calls` counts how often that call site was entered.
class Faulty : public Script<Faulty> {
 public:
  PLAYROOM_SCRIPT(Faulty);
  std::string in;
  bool fault = false;
  int calls = 0;
  void fields(FieldVisitor& f) override {
    f("in", in);
    f("fault", fault);
  }
  void awake() override { hit(copying ? "copy awake" : "awake"); }
  void start() override {
    hit("start");
    startRoutine(EveryFrame());
  }
  void fixedUpdate() override { hit("fixedUpdate"); }
  void update() override { hit("update"); }
  void lateUpdate() override { hit("lateUpdate"); }
  void onCollisionEnter2D(GameObject&) override { hit("onCollisionEnter2D"); }
  void Press() { hit("button click"); }

 private:
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame{};
      hit("timed routine");
    }
  }
  void hit(const char* site) {
    if (in != site) return;
    ++calls;
    if (fault) (void)std::vector<int>{}.at(3);
    need<GameObject>(nullptr, "nothing");
  }
};

// Copies the template when it starts, as a pool does.
class Copier : public Script<Copier> {
 public:
  PLAYROOM_SCRIPT(Copier);
  GameObject* pooled = nullptr;
  int updates = 0;
  void fields(FieldVisitor& f) override { f("pooled", pooled); }
  void start() override {
    copying = true;
    scene().instantiate(need(pooled)).setActive(true);
    copying = false;
  }
  void update() override { ++updates; }
};

void registerFaulty(ScriptRegistry& r) {
  r.add<Faulty>();
  r.method("Press", &Faulty::Press);
  r.add<Copier>();
}

// A crate on a body falls onto the ground within a few steps; the button calls the
// crate's script; the copier (the healthy rest of the game) copies the template.
std::string fixture(const std::string& in, bool fault) {
  std::string faulty = R"({"Faulty": {"in": ")" + in + R"(", "fault": )" + (fault ? "true" : "false") + "}}";
  return R"({"objects": [
    {"name": "Ground", "collider": {"size": [10, 1]}},
    {"name": "Crate", "pos": [0, 1.2], "body": {}, "collider": {"size": [1, 1]}, "scripts": )" +
         (in == "copy awake" ? R"({"Faulty": {}})" : faulty) + R"(},
    {"name": "Button", "button": {"onClick": [{"object": "Crate", "script": "Faulty", "method": "Press"}]}},
    {"name": "Template", "active": false, "scripts": )" + (in == "copy awake" ? faulty : std::string("{}")) + R"(},
    {"name": "Game", "scripts": {"Copier": {"pooled": "Template"}}}]})";
}

struct SiteCase {
  const char* in;
  const char* logged;    // the hook as the log names it
  int callsWhenMissing;  // a missing reference: the call site keeps being called
};
void PrintTo(const SiteCase& c, std::ostream* os) { *os << c.in; }

class EveryCallSite : public ::testing::TestWithParam<SiteCase> {
 protected:
  static constexpr int kFrames = 30;  // half a second: 25 physics steps, the crate lands
  Faulty& run(TinyScene& t) {
    for (int i = 0; i < kFrames; ++i) {
      if (i == 5) t.object("Button").get<Button>()->click();
      t.frames(1);
    }
    // The copy is the last root.
    bool copy = GetParam().in == std::string("copy awake");
    return *(copy ? *t.engine().scene()->roots().back() : t.object("Crate")).get<Faulty>();
  }
};

TEST_P(EveryCallSite, AMissingReferenceEndsOnlyThatCall) {
  ::testing::internal::CaptureStderr();
  TinyScene t({fixture(GetParam().in, false)}, registerFaulty);
  Faulty& f = run(t);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(f.switchedOff());
  EXPECT_EQ(f.calls, GetParam().callsWhenMissing);
  EXPECT_EQ(t.object("Game").get<Copier>()->updates, kFrames);
}

TEST_P(EveryCallSite, AnyOtherExceptionIsLoggedOnceAndSwitchesOnlyThatScriptOff) {
  ::testing::internal::CaptureStderr();
  TinyScene t({fixture(GetParam().in, true)}, registerFaulty);
  Faulty& f = run(t);
  std::string err = ::testing::internal::GetCapturedStderr();
  std::string path = GetParam().in == std::string("copy awake") ? "Template" : "Crate";
  EXPECT_EQ(err.find("playroom: Faulty on \"" + path + "\" failed in " + GetParam().logged + ": "), 0u) << err;
  EXPECT_NE(err.find("vector"), std::string::npos) << "the exception's message: " << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(f.switchedOff());
  EXPECT_EQ(f.calls, 1) << "never called again";
  EXPECT_EQ(t.engine().scene()->routines().count(&f), 0u) << "its routines end";
  EXPECT_EQ(t.object("Game").get<Copier>()->updates, kFrames) << "the rest of the game runs on";
}

// The routine ends at its first missing reference; the other sites come back each time.
INSTANTIATE_TEST_SUITE_P(Sites, EveryCallSite,
                         ::testing::Values(SiteCase{"awake", "awake", 1}, SiteCase{"copy awake", "awake", 1},
                                           SiteCase{"start", "start", 1}, SiteCase{"fixedUpdate", "fixedUpdate", 25},
                                           SiteCase{"update", "update", 30}, SiteCase{"lateUpdate", "lateUpdate", 30},
                                           SiteCase{"onCollisionEnter2D", "onCollisionEnter2D", 1},
                                           SiteCase{"button click", "button click", 1},
                                           SiteCase{"timed routine", "timed routine", 1}));

}  // namespace
}  // namespace playroom::testing
