// SPDX-License-Identifier: GPL-3.0-or-later
// The house ads' pacing at its full length, played on frame time: a child goes in and
// out of a game for seven minutes, each Home asking for an interstitial, headless at a
// fixed frame time (seconds of run time, not minutes).
#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/HouseAdsClient.h"
#include "support/ScenePlay.h"

namespace playroom {
namespace {

using testing::ScenePlay;

// The house ads as a window runs them, timed from launch by the frame times the engine
// passes on; a parent closes each interstitial a second after it comes up.
class TimedHouseAds final : public AdsClient {
 public:
  HouseAdsClient ads{HouseAdsClient::defaultPromos(), HouseAdsClient::Pacing{}};
  double clock = 0;
  std::vector<double> shown;
  int gameTimeRanUnderAd = 0;  // closes at which the game's clock had moved since the ad came up
  double gameTimeAtShow = 0;

  const Engine* engine = nullptr;

  void removeBanner() override { ads.removeBanner(); }
  void requestInterstitial() override {
    ads.requestInterstitial();
    noteShown();  // a readied ad comes up at once
  }
  void sceneLoaded(int number) override { ads.sceneLoaded(number); }
  bool coversGame() const override { return ads.coversGame(); }
  void tapWhileCovering(Vec2 p) override { ads.tapWhileCovering(p); }
  void tick(double dt) override {
    ads.tick(dt);
    clock += dt;
    noteShown();
    if (ads.coversGame() && clock - shown.back() >= 1) {
      gameTimeRanUnderAd += engine->time().now() != gameTimeAtShow;
      ads.tapWhileCovering(ads.adsView().closeCenter);
    }
    covering = ads.coversGame();
  }

 private:
  bool covering = false;
  void noteShown() {
    if (ads.coversGame() && !covering) {
      shown.push_back(clock);
      gameTimeAtShow = engine->time().now();
    }
    covering = ads.coversGame();
  }
};

TEST(HouseAdsPacingInPlay, NoneInTheFirstTwoMinutesThenAtMostOneInThree) {
  TimedHouseAds timed;
  ScenePlay play(0, timed);
  timed.engine = &play.engine();
  // A round: into ABC Walk, a few seconds there, Home (a request), back on the menu for
  // long enough that an ad asked for there comes up and is closed before the next tap.
  constexpr double kRound = 4 + 2;
  for (int round = 0; timed.clock < 7 * 60; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(play.run("click Games/Game1\nwait 4\nclick HomeButton\nwait 2\n"), 0) << play.errors;
  }
  const std::vector<double>& dropped = timed.ads.droppedRequests();
  ASSERT_EQ(timed.shown.size(), 2u) << "in seven minutes: one after the first two, one three minutes later";
  // The first comes at the first request after two minutes, a load later.
  EXPECT_GE(timed.shown[0], 120);
  EXPECT_LE(timed.shown[0], 120 + kRound + HouseAdsClient::kLoadSeconds + 0.1);
  // The next at the first request three minutes after the first came up.
  EXPECT_GE(timed.shown[1] - timed.shown[0], 180);
  EXPECT_LE(timed.shown[1] - timed.shown[0], 180 + kRound + 1.1);
  // Every request in between was dropped, not kept for later: a round each.
  auto droppedBetween = [&](double from, double to) {
    int n = 0;
    for (double t : dropped) n += t >= from && t < to;
    return n;
  };
  EXPECT_GE(droppedBetween(0, 120), static_cast<int>(120 / kRound) - 1);
  EXPECT_GE(droppedBetween(timed.shown[0], timed.shown[1]), static_cast<int>(180 / kRound) - 2);
  EXPECT_GE(droppedBetween(timed.shown[1], timed.clock), 1) << "and after the second";
  EXPECT_EQ(timed.gameTimeRanUnderAd, 0) << "under an ad the game is paused: its clock stands still";
}

}  // namespace
}  // namespace playroom
