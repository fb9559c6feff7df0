#include "platform/ads/HouseAdsClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace playroom {
namespace {

constexpr double kLoad = HouseAdsClient::kLoadSeconds;

Vec2 closeButton(const HouseAdsClient& ads) { return ads.adsView().closeCenter; }

void showInterstitial(HouseAdsClient& ads) {
  ads.requestInterstitial();
  ads.tick(kLoad + 0.01);
  ASSERT_TRUE(ads.coversGame());
}

TEST(HouseAdsInterstitial, LoadsForAWhileThenCovers) {
  HouseAdsClient ads;
  ads.requestInterstitial();
  EXPECT_FALSE(ads.coversGame()) << "nothing is ready at the start";
  EXPECT_TRUE(ads.interstitialLoading());
  ads.tick(kLoad / 2);
  EXPECT_FALSE(ads.coversGame());
  // A second request while loading joins the first instead of starting over.
  ads.requestInterstitial();
  ads.tick(kLoad / 2 + 0.001);
  EXPECT_TRUE(ads.coversGame());
  EXPECT_TRUE(ads.adsView().interstitial);
}

TEST(HouseAdsInterstitial, CloseButtonIsLargeAndClosesAtOnce) {
  HouseAdsClient ads;
  showInterstitial(ads);
  AdsView v = ads.adsView();
  EXPECT_GE(v.closeSize, 1.6f);
  // Inside the card's bounds, so it is where the child sees it.
  EXPECT_LE(std::fabs(v.closeCenter.x - v.cardCenter.x), v.cardSize.x / 2);
  EXPECT_LE(std::fabs(v.closeCenter.y - v.cardCenter.y), v.cardSize.y / 2);

  struct Tap {
    const char* where;
    Vec2 offset;  // from the close button's center
    bool closes;
  };
  float h = v.closeSize / 2;
  const Tap taps[] = {
      {"center", {0, 0}, true},
      {"just inside the left edge", {-h + 0.01f, 0}, true},
      {"just inside the bottom right corner", {h - 0.01f, -h + 0.01f}, true},
      {"just outside the left edge", {-h - 0.05f, 0}, false},
      {"just below", {0, -h - 0.05f}, false},
      {"the card's middle", {v.cardCenter.x - v.closeCenter.x, v.cardCenter.y - v.closeCenter.y}, false},
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(t.where);
    HouseAdsClient a;
    showInterstitial(a);
    Vec2 c = closeButton(a);
    a.tapWhileCovering({c.x + t.offset.x, c.y + t.offset.y});
    EXPECT_EQ(a.coversGame(), !t.closes);
  }
}

TEST(HouseAdsInterstitial, NextAdIsReadiedAfterOneCloses) {
  HouseAdsClient ads;
  showInterstitial(ads);
  ads.tapWhileCovering(closeButton(ads));
  ASSERT_FALSE(ads.coversGame());
  EXPECT_FALSE(ads.interstitialLoaded());
  ads.tick(kLoad + 0.01);
  EXPECT_TRUE(ads.interstitialLoaded());
  ads.requestInterstitial();
  EXPECT_TRUE(ads.coversGame()) << "a loaded ad shows without waiting";
  EXPECT_FALSE(ads.interstitialLoaded()) << "it is used up";
}

TEST(HouseAdsInterstitial, RequestDuringPreloadKeepsItsProgress) {
  HouseAdsClient ads;
  showInterstitial(ads);
  ads.tapWhileCovering(closeButton(ads));
  ads.tick(kLoad * 0.75);
  ads.requestInterstitial();
  EXPECT_FALSE(ads.coversGame());
  ads.tick(kLoad * 0.25 + 0.001);
  EXPECT_TRUE(ads.coversGame());
}

TEST(HouseAdsInterstitial, RequestWhileShowingNeedsOnlyOneClose) {
  HouseAdsClient ads;
  showInterstitial(ads);
  ads.requestInterstitial();
  ads.tick(kLoad + 0.01);
  ads.tapWhileCovering(closeButton(ads));
  EXPECT_FALSE(ads.coversGame());
  ads.tick(0.1);
  EXPECT_FALSE(ads.coversGame()) << "the extra request did not queue a second ad";
}

TEST(HouseAdsInterstitial, IgnoresTapsWhenNothingCoversAndBadTimes) {
  HouseAdsClient ads;
  ads.tapWhileCovering({0, 0});
  ads.requestInterstitial();
  for (double bad : {-1.0, 0.0, std::nan("")}) ads.tick(bad);
  EXPECT_FALSE(ads.coversGame());
  ads.tick(kLoad);
  EXPECT_TRUE(ads.coversGame());
}

TEST(HouseAdsInterstitial, PromotesAnotherGameEachTime) {
  HouseAdsClient ads({{"One", "1"}, {"Two", "2"}});
  std::vector<std::string> seen;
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
  const Step steps[] = {
      {"before any scene", [](HouseAdsClient&) {}, false},
      {"on the menu", [](HouseAdsClient& a) { a.sceneLoaded(0); }, true},
      {"in a game", [](HouseAdsClient& a) { a.sceneLoaded(3); }, false},
      {"back on the menu", [](HouseAdsClient& a) { a.sceneLoaded(0); }, true},
      {"under an interstitial", [](HouseAdsClient& a) { a.requestInterstitial(); a.tick(kLoad + 0.01); }, false},
      {"after closing it", [](HouseAdsClient& a) { a.tapWhileCovering(a.adsView().closeCenter); }, true},
      {"removed", [](HouseAdsClient& a) { a.removeBanner(); }, false},
      {"menu again after removal", [](HouseAdsClient& a) { a.sceneLoaded(2); a.sceneLoaded(0); }, false},
  };
  HouseAdsClient ads;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(ads);
    EXPECT_EQ(ads.adsView().banner, s.banner);
    EXPECT_EQ(ads.bannerVisible(), s.banner);
  }
}

TEST(HouseAdsBanner, RotatesThroughTheGames) {
  HouseAdsClient ads({{"One", "1"}, {"Two", "2"}, {"Three", "3"}});
  ads.sceneLoaded(0);
  std::vector<std::string> seen{ads.adsView().bannerPromo.title};
  for (int i = 0; i < 3; ++i) {
    // In frame-sized steps, as the runtime ticks it.
    for (int f = 0; f < static_cast<int>(HouseAdsClient::kBannerRotateSeconds * 60) + 1; ++f) ads.tick(1.0 / 60);
    seen.push_back(ads.adsView().bannerPromo.title);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"One", "Two", "Three", "One"}));
}

TEST(HouseAdsBanner, EmptyPromoListFallsBackToTheCollection) {
  HouseAdsClient ads(std::vector<AdPromo>{});
  ads.sceneLoaded(0);
  EXPECT_FALSE(ads.adsView().bannerPromo.title.empty());
  EXPECT_FALSE(ads.adsView().bannerPromo.emoji.empty());
}

}  // namespace
}  // namespace playroom
