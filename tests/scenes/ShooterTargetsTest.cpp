// SPDX-License-Identifier: GPL-3.0-or-later
// What both shooters (scenes 6 and 7) share about their targets: which one a finished
// word takes, how far apart they come, and what leaves play with them at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ShooterPlay.h"
#include "action/shooter/TargetSpawner.h"

namespace playroom::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Game {
  const char* name;
  int scene;
  Shooter shooter;
  const char* spawner;  // the object with the spawner script
};

void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }

const Game kUfo{"Ufo", 6, {"GameManager6", "UFO_Tag"}, "UfoSpawner"};
const Game kAliens{"Aliens", 7, {"GameManager7", "Zombies"}, "AlienSpawner"};

// Plays frame by frame and keeps, on the test's own clock, the targets in play in the
// order they came in, and the time each came in. A copy shot and sent out again in one
// frame is told by its jump back to the right: targets only move left.
struct Watch {
  struct Target {
    GameObject* object;
    int arrival;  // 0 for the first target seen, and so on
    float x;
  };
  const char* tag;
  std::vector<Target> inPlay;  // the one in play longest first
  std::vector<double> arrivals;
  double time = 0;

  std::vector<int> ids() const {
    std::vector<int> out;
    for (const Target& t : inPlay) out.push_back(t.arrival);
    return out;
  }
  void look(ScenePlay& play) {
    std::vector<GameObject*> now = play.engine().scene()->findActiveWithTag(tag);
    std::erase_if(inPlay, [&](const Target& t) {
      return std::find(now.begin(), now.end(), t.object) == now.end() || t.object->position().x > t.x;
    });
    for (GameObject* o : now) {
      auto it = std::find_if(inPlay.begin(), inPlay.end(), [&](const Target& t) { return t.object == o; });
      if (it != inPlay.end()) {
        it->x = o->position().x;
        continue;
      }
      inPlay.push_back({o, static_cast<int>(arrivals.size()), o->position().x});
      arrivals.push_back(time);
    }
  }
  void frame(ScenePlay& play, const std::string& text = "") {
    if (!text.empty()) play.engine().input().queueText(text);
    play.engine().frame(kFrame);
    time += kFrame;
    look(play);
  }
  void wait(ScenePlay& play, double seconds) {
    for (int f = 0; f < seconds * 60; ++f) frame(play);
  }
  // The current word, a letter a frame.
  void typeWord(ScenePlay& play) {
    for (char c : Shooter::currentWord(play)) frame(play, std::string(1, static_cast<char>(c - 'A' + 'a')));
  }
};

GameObject* firstInSceneOrder(ScenePlay& play, const char* tag) {
  GameObject* first = nullptr;
  play.engine().scene()->forEach([&](GameObject& o) {
    if (!first && o.tag() == tag && o.activeInScene()) first = &o;
  });
  return first;
}

class ShooterTargets : public ::testing::TestWithParam<Game> {};

// Pool copies come back into play in any order, so the one in play longest is often
// not the first in scene order; the shot must still take it (for the aliens, the one
// that has walked longest towards the child).
TEST_P(ShooterTargets, AWordTakesTheTargetInPlayLongest) {
  const Game& g = GetParam();
  ScenePlay play(g.scene, 3);
  play.run("click StartPanel/StartButton");
  Watch w{g.shooter.tag};
  w.look(play);
  int notFirstInScene = 0;
  for (int word = 0; word < 16; ++word) {
    SCOPED_TRACE("word " + std::to_string(word));
    w.wait(play, 2.5);
    ASSERT_GE(w.inPlay.size(), 1u);
    notFirstInScene += firstInSceneOrder(play, g.shooter.tag) != w.inPlay.front().object;
    std::vector<int> left = w.ids();
    left.erase(left.begin());
    w.typeWord(play);
    w.wait(play, 0.55);  // the shot goes half a second after the last letter
    std::vector<int> now = w.ids();
    now.resize(std::min(now.size(), left.size()));  // a new one may have come in meanwhile
    EXPECT_EQ(now, left) << "not the oldest target went, or more than one";
  }
  EXPECT_GT(notFirstInScene, 0) << "the play never had a reused copy as the oldest target";
}

INSTANTIATE_TEST_SUITE_P(Games, ShooterTargets, ::testing::Values(kUfo, kAliens), [](const auto& i) { return i.param.name; });

struct WaitCase {
  const char* name;
  Game game;
  float min, max;  // both 0: the scene data's own
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class ShooterSpawnWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ShooterSpawnWaits, TargetsComeOutWithinTheSpawnerWaits) {
  const WaitCase& c = GetParam();
  ScenePlay play(c.game.scene, 5);
  auto* spawner = play.engine().scene()->find(c.game.spawner)->get<TargetSpawner>();
  ASSERT_TRUE(spawner);
  if (c.max > 0) {
    spawner->spawnWaitMin = c.min;
    spawner->spawnWaitMax = c.max;
  }
  const float min = spawner->spawnWaitMin, max = spawner->spawnWaitMax;
  play.run("click StartPanel/StartButton");
  Watch w{c.game.shooter.tag};
  w.look(play);  // the first target came out with the Start tap
  w.wait(play, 30);  // none has reached the limit yet
  ASSERT_GE(w.arrivals.size(), 8u);
  for (size_t i = 1; i < w.arrivals.size(); ++i) {
    double gap = w.arrivals[i] - w.arrivals[i - 1];
    EXPECT_GE(gap, min - 1e-6) << "target " << i;
    EXPECT_LE(gap, max + kFrame + 1e-6) << "target " << i;  // a wait ends on a frame
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShooterSpawnWaits,
                         ::testing::Values(WaitCase{"UfoAsShipped", kUfo, 0, 0}, WaitCase{"AliensAsShipped", kAliens, 0, 0},
                                           WaitCase{"UfoEveryHalfSecond", kUfo, 0.5f, 0.5f},
                                           WaitCase{"AliensThreeToThreeAndAHalf", kAliens, 3.0f, 3.5f}),
                         [](const auto& i) { return i.param.name; });

const char* const kWordStrip[] = {"WordPlate", "CursorBox", "Words"};

class ShooterEnd : public ::testing::TestWithParam<Game> {};

TEST_P(ShooterEnd, TheWordStripLeavesWhenTheGameOverPanelComes) {
  const Game& g = GetParam();
  ScenePlay play(g.scene);
  auto started = play.play("click StartPanel/StartButton");
  for (const char* path : kWordStrip) EXPECT_TRUE(ScenePlay::object(started, path)["inScene"]) << path;

  auto end = g.shooter.playUntilAd(play, 120);
  ASSERT_TRUE(ScenePlay::object(end, "GameOverPanel")["inScene"]);
  for (const char* path : kWordStrip) EXPECT_FALSE(ScenePlay::object(end, path)["inScene"]) << path;

  // Typing goes on behind the panel; the next word it brings up stays out of sight.
  Shooter::typeWord(play);
  auto after = play.play("wait 1");
  for (const char* path : kWordStrip) EXPECT_FALSE(ScenePlay::object(after, path)["inScene"]) << path;
  EXPECT_FALSE(ScenePlay::object(after, "Words/" + Shooter::currentWord(play))["inScene"]);
}

INSTANTIATE_TEST_SUITE_P(Games, ShooterEnd, ::testing::Values(kUfo, kAliens), [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace playroom::testing
