// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ads/HouseAdsClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace playroom {
namespace {

// Drives a HouseAdsClient by hand: requests, taps and scene changes go in, ticks pass the time,
// and the view and state flags are read back. A request brings up an ad once kLoad seconds of
// ticks have loaded it, and closing that ad starts loading the next. Scene 0 is the menu and other
// numbers are games. The order of calls matters: a request made in a game waits for the child to
// leave, unless a scene was asked for just before it. Most tests switch the pacing off, and the
// pacing tests use the default one.
constexpr double kLoad = HouseAdsClient::kLoadSeconds;
// The loading and closing mechanics, with the launch quiet and the spacing out of the way.
constexpr HouseAdsClient::Pacing kUnpaced{0, 0};

HouseAdsClient unpaced() { return HouseAdsClient(HouseAdsClient::defaultPromos(), kUnpaced); }

Vec2 closeButton(const HouseAdsClient& ads) { return ads.adsView().closeCenter; }

// For a client on the menu or before any scene, since in a game the request would wait. A failed
// ASSERT leaves only this helper, and the calling test runs on.
void showInterstitial(HouseAdsClient& ads) {
  ads.requestInterstitial();
  ads.tick(kLoad + 0.01);
  ASSERT_TRUE(ads.coversGame());
}

TEST(HouseAdsInterstitial, LoadsForAWhileThenCovers) {
  HouseAdsClient ads = unpaced();
  ads.requestInterstitial();
  EXPECT_FALSE(ads.coversGame()) << "nothing is ready at the start";
  EXPECT_TRUE(ads.interstitialLoading());
  ads.tick(kLoad / 2);
  EXPECT_FALSE(ads.coversGame());
  // A second request while loading joins the first instead of starting over.
  ads.requestInterstitial();
  // The two ticks add up to just over one load. Had the second request restarted the loading, only
  // about half of it would be done here.
  ads.tick(kLoad / 2 + 0.001);
  EXPECT_TRUE(ads.coversGame());
  EXPECT_TRUE(ads.adsView().interstitial);
}

TEST(HouseAdsInterstitial, CloseButtonIsLargeAndClosesAtOnce) {
  HouseAdsClient ads = unpaced();
  showInterstitial(ads);
  AdsView v = ads.adsView();
  EXPECT_GE(v.closeSize, 1.6f);
  // Inside the card's bounds, so it is where the child sees it.
  EXPECT_LE(std::fabs(v.closeCenter.x - v.cardCenter.x), v.cardSize.x / 2);
  EXPECT_LE(std::fabs(v.closeCenter.y - v.cardCenter.y), v.cardSize.y / 2);

  struct Tap {
    const char* where;
    // Added to the button's center at the tap, so the entry for the card's middle, card center
    // minus button center, lands on the card center itself.
    Vec2 offset;  // from the close button's center
    bool closes;
  };
  float h = v.closeSize / 2;
  // The last entry lands at the card's center x minus half its width minus 0.1, level with the
  // button: just off the card, and so the one tap that must not close.
  const Tap taps[] = {
      {"center", {0, 0}, true},
      {"just inside the left edge", {-h + 0.01f, 0}, true},
      {"just inside the bottom right corner", {h - 0.01f, -h + 0.01f}, true},
      {"just outside the left edge, on the card", {-h - 0.05f, 0}, true},
      {"just below, on the card", {0, -h - 0.05f}, true},
      {"the card's middle (its game opens)", {v.cardCenter.x - v.closeCenter.x, v.cardCenter.y - v.closeCenter.y}, true},
      {"beside the card", {v.cardCenter.x - v.closeCenter.x - v.cardSize.x / 2 - 0.1f, 0}, false},
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(t.where);
    // A new client for each tap, because a tap that closes the ad would leave nothing for the next
    // one to hit.
    HouseAdsClient a = unpaced();
    showInterstitial(a);
    Vec2 c = closeButton(a);
    a.tapWhileCovering({c.x + t.offset.x, c.y + t.offset.y});
    EXPECT_EQ(a.coversGame(), !t.closes);
  }
}

TEST(HouseAdsInterstitial, NextAdIsReadiedAfterOneCloses) {
  HouseAdsClient ads = unpaced();
  showInterstitial(ads);
  ads.tapWhileCovering(closeButton(ads));
  ASSERT_FALSE(ads.coversGame());
  // Closing uses the ad up, and the next starts loading without a request: the tick below is
  // enough to have it ready.
  EXPECT_FALSE(ads.interstitialLoaded());
  ads.tick(kLoad + 0.01);
  EXPECT_TRUE(ads.interstitialLoaded());
  ads.requestInterstitial();
  EXPECT_TRUE(ads.coversGame()) << "a loaded ad shows without waiting";
  EXPECT_FALSE(ads.interstitialLoaded()) << "it is used up";
}

TEST(HouseAdsInterstitial, RequestDuringPreloadKeepsItsProgress) {
  HouseAdsClient ads = unpaced();
  showInterstitial(ads);
  ads.tapWhileCovering(closeButton(ads));
  // This loading was started by the close. The request then adds only the missing quarter; a
  // restart would leave the ad uncovered at the last check.
  ads.tick(kLoad * 0.75);
  ads.requestInterstitial();
  EXPECT_FALSE(ads.coversGame());
  ads.tick(kLoad * 0.25 + 0.001);
  EXPECT_TRUE(ads.coversGame());
}

TEST(HouseAdsInterstitial, RequestWhileShowingNeedsOnlyOneClose) {
  HouseAdsClient ads = unpaced();
  showInterstitial(ads);
  ads.requestInterstitial();
  // Longer than a load, with the ad still up, so that a second ad queued by the extra request
  // would have had time to get ready.
  ads.tick(kLoad + 0.01);
  ads.tapWhileCovering(closeButton(ads));
  EXPECT_FALSE(ads.coversGame());
  ads.tick(0.1);
  EXPECT_FALSE(ads.coversGame()) << "the extra request did not queue a second ad";
}

TEST(HouseAdsInterstitial, IgnoresTapsWhenNothingCoversAndBadTimes) {
  HouseAdsClient ads = unpaced();
  ads.tapWhileCovering({0, 0});
  ads.requestInterstitial();
  // None of these may touch the loading clock: -1 would set it back, and a NaN added to it would
  // make every later comparison false, so that the ad never came.
  for (double bad : {-1.0, 0.0, std::nan("")}) ads.tick(bad);
  EXPECT_FALSE(ads.coversGame());
  // Exactly one load from zero progress, so reaching kLoad is enough and it needn't be passed.
  ads.tick(kLoad);
  EXPECT_TRUE(ads.coversGame());
}

TEST(HouseAdsInterstitial, PromotesAnotherGameEachTime) {
  HouseAdsClient ads({{"One", "1"}, {"Two", "2"}}, kUnpaced);
  std::vector<std::string> seen;
  // Three rounds over two games, so the last one shows the wrap back to the first.
  for (int i = 0; i < 3; ++i) {
    ads.requestInterstitial();
    ads.tick(kLoad + 0.01);
    ASSERT_TRUE(ads.coversGame());
    seen.push_back(ads.adsView().cardPromo.title);
    ads.tapWhileCovering(closeButton(ads));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"One", "Two", "One"}));
}

TEST(HouseAdsBanner, ShownOnTheMenuOnlyUntilRemoved) {
  struct Step {
    const char* what;
    std::function<void(HouseAdsClient&)> act;
    bool banner;
  };
  // One client goes through the steps in order, so each starts from the state the last one left. A
  // removal holds only until the menu is loaded again.
  const Step steps[] = {
      {"before any scene", [](HouseAdsClient&) {}, false},
      {"on the menu", [](HouseAdsClient& a) { a.sceneLoaded(0); }, true},
      {"in a game", [](HouseAdsClient& a) { a.sceneLoaded(3); }, false},
      {"back on the menu", [](HouseAdsClient& a) { a.sceneLoaded(0); }, true},
      {"under an interstitial", [](HouseAdsClient& a) { a.requestInterstitial(); a.tick(kLoad + 0.01); }, false},
      {"after closing it", [](HouseAdsClient& a) { a.tapWhileCovering(a.adsView().closeCenter); }, true},
      {"removed", [](HouseAdsClient& a) { a.removeBanner(); }, false},
      {"a game again", [](HouseAdsClient& a) { a.sceneLoaded(2); }, false},
      {"menu again after removal: it comes back", [](HouseAdsClient& a) { a.sceneLoaded(0); }, true},
      {"removed on the menu (a game is chosen)", [](HouseAdsClient& a) { a.removeBanner(); }, false},
      {"and back each time the menu opens", [](HouseAdsClient& a) { a.sceneLoaded(5); a.sceneLoaded(0); }, true},
  };
  HouseAdsClient ads = unpaced();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(ads);
    EXPECT_EQ(ads.adsView().banner, s.banner);
    // The flag and the view must agree after every step.
    EXPECT_EQ(ads.bannerVisible(), s.banner);
  }
}

TEST(HouseAdsBanner, RotatesThroughTheGames) {
  HouseAdsClient ads({{"One", "1"}, {"Two", "2"}, {"Three", "3"}});
  ads.sceneLoaded(0);
  std::vector<std::string> seen{ads.adsView().bannerPromo.title};
  // Each round runs one tick more than the rotation time needs, since sums of 1/60 can fall just
  // short of it.
  for (int i = 0; i < 3; ++i) {
    // In frame-sized steps, as the runtime ticks it.
    for (int f = 0; f < static_cast<int>(HouseAdsClient::kBannerRotateSeconds * 60) + 1; ++f) ads.tick(1.0 / 60);
    seen.push_back(ads.adsView().bannerPromo.title);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"One", "Two", "Three", "One"}));
}

// An empty list has no entry to pick or to rotate through, so the client must bring its own games.
TEST(HouseAdsBanner, EmptyPromoListFallsBackToTheCollection) {
  HouseAdsClient ads(std::vector<AdPromo>{});
  ads.sceneLoaded(0);
  EXPECT_FALSE(ads.adsView().bannerPromo.title.empty());
  EXPECT_FALSE(ads.adsView().bannerPromo.emoji.empty());
}

// Real time in frame-sized ticks, as the runtime passes it.
void pass(HouseAdsClient& ads, double seconds) {
  // Adding 0.5 rounds to the nearest frame. 179.7 seconds are 10782 ticks, even if the product
  // comes out a hair below and would be cut to 10781.
  for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) ads.tick(1.0 / 60);
}

TEST(HouseAdsPacing, QuietAfterLaunchThenAtMostOneInThreeMinutes) {
  struct Step {
    const char* what;
    double passBefore;  // seconds, then one request
    bool shows;
  };
  // Each ad that shows is closed at once; the times add up from launch.
  const Step steps[] = {
      {"at launch", 0, false},
      {"a minute in", 60, false},
      {"just before two minutes", 58.5, false},
      {"at two minutes", 0, true},
      {"right after closing it (home after a game-over ad)", 0.1, false},
      {"two minutes after it", 120, false},
      {"just short of three minutes after it", 58, false},
      {"three minutes after it", 0.5, true},
      {"long after", 600, true},
  };
  HouseAdsClient ads;
  size_t dropped = 0;
  double now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    pass(ads, s.passBefore);
    now += s.passBefore;
    ads.requestInterstitial();
    // Time for a wrongly accepted request to load and show. These waits count as well: the third
    // request comes at 118.5 seconds plus two of them, still in the quiet, and the third wait
    // carries the fourth past 120.
    pass(ads, kLoad + 0.05);
    now += kLoad + 0.05;
    EXPECT_EQ(ads.coversGame(), s.shows);
    dropped += !s.shows;
    // A refused request is recorded at once, and one that shows adds no entry.
    ASSERT_EQ(ads.droppedRequests().size(), dropped);
    if (ads.coversGame()) ads.tapWhileCovering(closeButton(ads));
  }
  EXPECT_NEAR(ads.droppedRequests().front(), 0, 1e-9);
  // Entries are request times counted from launch. The second comes after the first step's load
  // wait and a minute; the tolerance is a little over one 1/60 frame.
  EXPECT_NEAR(ads.droppedRequests()[1], 60 + kLoad + 0.05, 0.02);
}

TEST(HouseAdsPacing, SpacingCountsFromWhenTheAdCameUp) {
  // An ad requested just as the quiet ends comes up a load later; the next waits three
  // minutes from then, not from the request.
  HouseAdsClient ads;
  pass(ads, 120.1);
  ads.requestInterstitial();
  pass(ads, kLoad + 0.05);
  ASSERT_TRUE(ads.coversGame());
  ads.tapWhileCovering(closeButton(ads));
  // The ad came up about 0.05 seconds before the last wait ended, so this request comes some
  // 179.75 seconds after it and is dropped. The half second below makes that 180.25, and the next
  // one shows.
  pass(ads, 180 - 0.3);  // over three minutes after the request, not after the ad came up
  ads.requestInterstitial();
  EXPECT_FALSE(ads.coversGame());
  EXPECT_EQ(ads.droppedRequests().size(), 1u);
  pass(ads, 0.5);
  ads.requestInterstitial();
  EXPECT_TRUE(ads.coversGame()) << "the one readied after the last close shows at once";
}

// A game that asks at its end, on its own (no scene asked for): its reward panel shows.
void endOfGameRequest(HouseAdsClient& ads, int scene) {
  ads.sceneLoaded(scene);
  // With no sceneRequested before it, the request counts as the game's own and is held back, while
  // the ad still loads.
  ads.requestInterstitial();
}

TEST(HouseAdsWaiting, AnAdAskedForDuringARewardComesWhenTheChildLeavesIt) {
  struct Leave {
    const char* how;
    int to;  // home (0) or play again (the game's own scene)
  };
  for (const Leave& l : {Leave{"home", 0}, Leave{"play again", 3}}) {
    SCOPED_TRACE(l.how);
    HouseAdsClient ads = unpaced();
    endOfGameRequest(ads, 3);
    EXPECT_TRUE(ads.interstitialWaiting());
    pass(ads, 60);  // a minute on the reward panel
    EXPECT_FALSE(ads.coversGame()) << "never over the reward";
    EXPECT_TRUE(ads.interstitialLoaded()) << "readied meanwhile";
    ads.sceneRequested(l.to);
    // Going home makes a second request while the first is waiting; the two must merge into one
    // ad.
    if (l.to == 0) ads.requestInterstitial();  // the home convention asks again: one ad
    // No tick runs between this call and the check, so the ad has to come up with the scene change
    // itself.
    ads.sceneLoaded(l.to);
    EXPECT_TRUE(ads.coversGame()) << "at once, as the child leaves";
    EXPECT_FALSE(ads.interstitialWaiting());
    ads.tapWhileCovering(closeButton(ads));
    pass(ads, 1);
    EXPECT_FALSE(ads.coversGame()) << "and only one";
  }
}

TEST(HouseAdsWaiting, LeavingARewardInsideTheQuietStillShowsNothing) {
  HouseAdsClient ads;  // paced as shipped
  pass(ads, 119);
  endOfGameRequest(ads, 3);
  EXPECT_EQ(ads.droppedRequests().size(), 1u) << "asked inside the quiet: dropped at once";
  // Brings the clock to 129 seconds, past the quiet, so that only the dropping of the request can
  // keep the ad away below.
  pass(ads, 10);
  ads.sceneRequested(0);
  ads.sceneLoaded(0);
  pass(ads, 1);
  EXPECT_FALSE(ads.coversGame());
}

TEST(HouseAdsWaiting, ASceneThatDidNotComeLeavesTheNextEndRequestWaiting) {
  HouseAdsClient ads = unpaced();
  ads.sceneLoaded(3);
  ads.sceneRequested(9);  // a scene that fails to load: the child stays in game 3
  // A scene request covers only an ad request made before the next tick. Without this tick, the
  // request below would count as part of the change to scene 9 and would not wait.
  ads.tick(1.0 / 60);
  ads.requestInterstitial();  // game 3 ends later, on its own
  EXPECT_TRUE(ads.interstitialWaiting());
  pass(ads, 5);
  EXPECT_FALSE(ads.coversGame());
}

TEST(HouseAdsWaiting, HomeAndOtherRequestsWithASceneChangeShowAsBefore) {
  HouseAdsClient ads = unpaced();
  ads.sceneLoaded(5);
  // Both calls come in the same frame and in this order, which marks the ad as part of leaving the
  // game, so it isn't held.
  ads.sceneRequested(0);  // home: the scene first, then the ad
  ads.requestInterstitial();
  EXPECT_FALSE(ads.interstitialWaiting());
  ads.sceneLoaded(0);
  // Nothing was loaded beforehand, so here the ad comes a load after the request and not with the
  // scene.
  pass(ads, kLoad + 0.05);
  EXPECT_TRUE(ads.coversGame());
}

TEST(HouseAdsWaiting, NeverUnderAFingerThatIsDown) {
  HouseAdsClient ads = unpaced();
  ads.sceneLoaded(0);
  ads.pointerHeld(true);  // a press on a game's button, its release still to come
  ads.requestInterstitial();
  pass(ads, 2);
  EXPECT_FALSE(ads.coversGame());
  ads.pointerHeld(false);
  // The lift alone is not relied on to show the ad; the tick after it does.
  ads.tick(1.0 / 60);
  EXPECT_TRUE(ads.coversGame()) << "in the first frame after the finger lifts";
}

TEST(HouseAdsGames, NoAdShowsTheGameJustPlayed) {
  // Takes every game of the default list in turn as the one just played, so the skip is tried at
  // each place in the rotation, the ends included.
  for (const AdPromo& played : HouseAdsClient::defaultPromos()) {
    SCOPED_TRACE(played.title);
    HouseAdsClient ads = unpaced();
    // Several rounds on one client, because the cards move on from ad to ad and the played game's
    // turn need not come in the first.
    for (int round = 0; round < 6; ++round) {
      ads.sceneLoaded(played.scene);
      ads.sceneRequested(0);
      ads.requestInterstitial();
      ads.sceneLoaded(0);
      pass(ads, kLoad + 0.05);
      ASSERT_TRUE(ads.coversGame());
      EXPECT_NE(ads.adsView().cardPromo.scene, played.scene);
      ads.tapWhileCovering(closeButton(ads));
      for (int f = 0; f < 8; ++f) {  // the banner, as it turns through the games
        EXPECT_NE(ads.adsView().bannerPromo.scene, played.scene);
        pass(ads, HouseAdsClient::kBannerRotateSeconds);
      }
    }
  }
}

TEST(HouseAdsGames, ATapOnTheCardOrTheBannerOpensItsGame) {
  HouseAdsClient ads = unpaced();
  ads.sceneLoaded(0);
  showInterstitial(ads);
  // Read before the tap, which takes the card off the screen.
  int card = ads.adsView().cardPromo.scene;
  ads.tapWhileCovering(ads.adsView().cardCenter);
  EXPECT_FALSE(ads.coversGame());
  EXPECT_EQ(ads.takeSceneToOpen(), card);
  // Taking the scene also clears it, so one tap can't open its game twice.
  EXPECT_EQ(ads.takeSceneToOpen(), std::nullopt) << "once";

  showInterstitial(ads);
  ads.tapWhileCovering(closeButton(ads));
  EXPECT_EQ(ads.takeSceneToOpen(), std::nullopt) << "the close button only closes";

  AdsView v = ads.adsView();
  ASSERT_TRUE(v.banner);
  // A full banner height above its center is half a height beyond its top edge. False means the
  // banner did not take the tap.
  EXPECT_FALSE(ads.tapOnScreen({v.bannerCenter.x, v.bannerCenter.y + v.bannerSize.y})) << "above the banner";
  EXPECT_EQ(ads.takeSceneToOpen(), std::nullopt);
  EXPECT_TRUE(ads.tapOnScreen(v.bannerCenter));
  EXPECT_EQ(ads.takeSceneToOpen(), v.bannerPromo.scene);
  ads.sceneLoaded(4);
  // Taps where the banner stood on the menu, from the view saved then, since it is gone once a
  // game is loaded.
  EXPECT_FALSE(ads.tapOnScreen(v.bannerCenter)) << "no banner in a game";
}

// Switched off by the grown-ups: no banner on the menu, requests come and are answered
// by nothing, an ad on screen goes at once; switched on again, the banner is back.
TEST(HouseAdsSwitchedOff, ShowNothingAndAnswerNoRequest) {
  HouseAdsClient ads = unpaced();
  ads.sceneLoaded(0);
  showInterstitial(ads);
  ads.showAds(false);
  EXPECT_FALSE(ads.coversGame());
  EXPECT_FALSE(ads.adsView().banner);
  ads.requestInterstitial();
  // Four loads' worth of time, so that a request merely put off, or a loading still under way,
  // would show.
  ads.tick(kLoad * 4);
  EXPECT_FALSE(ads.coversGame());
  EXPECT_FALSE(ads.adsView().interstitial);
  ads.showAds(true);
  // No scene is loaded in between: the client still knows it is on the menu.
  EXPECT_TRUE(ads.adsView().banner);
}

TEST(HouseAdsSwitchedOff, AnAdWaitingForTheChildIsLetGoToo) {
  HouseAdsClient ads = unpaced();
  endOfGameRequest(ads, 3);
  ASSERT_TRUE(ads.interstitialWaiting());
  ads.showAds(false);
  // The same way out that brings up a waiting ad when ads are on, so only the switch can keep it
  // away.
  ads.sceneRequested(0);
  ads.sceneLoaded(0);
  pass(ads, 2);
  EXPECT_FALSE(ads.coversGame());
  EXPECT_FALSE(ads.interstitialWaiting());
}

}  // namespace
}  // namespace playroom
