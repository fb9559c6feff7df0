// SPDX-License-Identifier: GPL-3.0-or-later
// The two shooters at a child's pace: one correct letter every so many seconds, from the
// Start tap to the end of the game. A five-year-old (a letter every 1.5 s) must get
// through at least eight targets in a game of a minute or more; a quicker child (a letter
// every 0.7 s) through twenty. Forty seeds, since the words, the kinds of target (each
// with its own speed) and the waits between them are random.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShooterPlay.h"

namespace playroom::testing {
namespace {

struct Pace {
  int scene;
  Shooter shooter;
  double secondsPerLetter;
  int atLeastTargets;
  double atLeastSeconds;
};

struct Result {
  int targets = 0;     // blasts
  double seconds = 0;  // from the Start tap to the end of the game
  bool ended = false;
};

// Types the next letter of the word on screen every `secondsPerLetter`; letters during
// the half second after a finished word are lost, as a child's would be. Stops at the
// game's end, after five minutes, or once `enough` targets are down and `longEnough`
// seconds have passed (the play has shown what it had to).
Result playAtPace(int scene, const Shooter& s, double secondsPerLetter, uint64_t seed, int enough, double longEnough) {
  constexpr double kFrame = 1.0 / 60.0;
  ScenePlay play(scene, seed);
  play.run("click StartPanel/StartButton");
  const size_t ads = Shooter::interstitials(play);
  Result r;
  double nextLetter = secondsPerLetter;
  for (int f = 0; f < 60 * 60 * 5 && (r.targets < enough || r.seconds < longEnough); ++f) {
    if (r.seconds >= nextLetter) {
      nextLetter += secondsPerLetter;
      auto* game = play.engine().scene()->find("GameManager")->get<ShooterWordGame>();
      const std::string& word = game->wordGO->name();
      if (game->letterIndex > 0) {
        char c = word[word.size() - static_cast<size_t>(game->letterIndex)];
        play.engine().input().queueText(std::string(1, static_cast<char>(c - 'A' + 'a')));
      }
    }
    size_t before = play.engine().events().all().size();
    play.engine().frame(kFrame);
    r.seconds += kFrame;
    const auto& events = play.engine().events().all();
    for (size_t i = before; i < events.size(); ++i) r.targets += events[i].type == "particles" && events[i].object == "Blast";
    if (Shooter::interstitials(play) != ads) {
      r.ended = true;
      break;
    }
  }
  return r;
}

void PrintTo(const Pace& p, std::ostream* os) { *os << "scene " << p.scene << ", a letter every " << p.secondsPerLetter << " s"; }

class ShooterPace : public ::testing::TestWithParam<Pace> {};

TEST_P(ShooterPace, AChildAtThisPaceGetsFarEnough) {
  const Pace& p = GetParam();
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Result r = playAtPace(p.scene, p.shooter, p.secondsPerLetter, seed, p.atLeastTargets, p.atLeastSeconds);
    EXPECT_GE(r.targets, p.atLeastTargets) << "game over after " << r.seconds << " s";
    EXPECT_GE(r.seconds, p.atLeastSeconds) << r.targets << " targets";
  }
}

const Shooter kUfo{"GameManager6", "UFO_Tag"};
const Shooter kAliens{"GameManager7", "Zombies"};

INSTANTIATE_TEST_SUITE_P(Scenes, ShooterPace,
                         ::testing::Values(Pace{6, kUfo, 1.5, 8, 60}, Pace{6, kUfo, 0.7, 20, 0},
                                           Pace{7, kAliens, 1.5, 8, 60}, Pace{7, kAliens, 0.7, 20, 0}),
                         [](const ::testing::TestParamInfo<Pace>& i) {
                           return std::string(i.param.scene == 6 ? "Ufo" : "Aliens") + "Every" +
                                  std::to_string(static_cast<int>(i.param.secondsPerLetter * 10)) + "Tenths";
                         });

}  // namespace
}  // namespace playroom::testing
