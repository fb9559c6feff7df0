// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offline "house" ads: they promote other games of the collection and never reach the
// network or record anything about the child. The banner shows on the menu (scene 0)
// until the game removes it. An interstitial takes a short while to "load" when none is
// ready, then covers the game until its close button is tapped; the close button works
// at once. After one closes, the next is readied in the background.
//
// Pacing, kind to a child and its parent: no interstitial in the first minutes after
// launch and at most one in any few minutes. A request inside those windows is counted
// and dropped (never queued: a late ad would cover whatever the child does next). The
// banner comes back each time the menu opens, even after a game took it down.
//
// Ads wait for the child. A game that asks for one at its end, on its own (its reward
// or end panel showing, no scene asked for), gets it only once the child leaves that
// panel (home or play again), never during the reward; an ad never comes up while a
// finger is down (that tap would be lost under it). No ad shows the game just played. A
// tap on the card or the banner opens the game it shows, inside the app.
#include <string>
#include <vector>

#include "platform/services/AdsClient.h"
#include "platform/ads/AdsView.h"

namespace playroom {

class HouseAdsClient final : public AdsClient, public AdsOverlay {
 public:
  static constexpr double kLoadSeconds = 0.6;
  static constexpr double kBannerRotateSeconds = 5;

  // Seconds of real time from launch before the first interstitial, and between two.
  struct Pacing {
    double quietAfterLaunch = 120;
    double betweenInterstitials = 180;
  };
  // The pacing of a client made without one: the above, unless the test-only variable
  // PLAYROOM_TEST_ADS_PACING=QUIET,BETWEEN (seconds) shortens it, so that the real-window
  // test of the pacing lasts seconds, not minutes. Never set for play.
  static Pacing pacingOfThisRun();

  HouseAdsClient();
  explicit HouseAdsClient(std::vector<AdPromo> promos);
  HouseAdsClient(std::vector<AdPromo> promos, Pacing pacing);

  void removeBanner() override;
  void requestInterstitial() override;
  void sceneRequested(int number) override;
  void sceneLoaded(int number) override;
  void tick(double realSeconds) override;
  bool coversGame() const override { return state_ == State::Showing; }
  void tapWhileCovering(Vec2 uiPoint) override;
  bool tapOnScreen(Vec2 uiPoint) override;
  std::optional<int> takeSceneToOpen() override;
  void pointerHeld(bool held) override { pointerHeld_ = held; }
  // Switched off by the grown-ups: no banner, a request is answered by nothing, and an
  // ad loading or showing is let go.
  void showAds(bool shown) override;

  AdsView adsView() const override;

  bool interstitialLoaded() const { return loaded_; }
  bool interstitialLoading() const { return state_ == State::Loading || preloading_; }
  bool bannerVisible() const;
  // Requests dropped by the pacing, with the real time of each since launch.
  const std::vector<double>& droppedRequests() const { return dropped_; }
  // A request made at a game's end, kept until the child leaves the panel.
  bool interstitialWaiting() const { return held_; }

  static std::vector<AdPromo> defaultPromos();

 private:
  enum class State { Idle, Loading, Showing };
  const AdPromo& promo(size_t i) const { return promos_[i % promos_.size()]; }
  // From i on, the first promo that is not of the game just played.
  size_t notJustPlayed(size_t i) const;
  bool paced() const;
  void show();
  void begin();  // a request the child is ready for: shown at once if loaded, else loaded

  std::vector<AdPromo> promos_;
  State state_ = State::Idle;
  double loadLeft_ = 0;      // of the requested ad, or of the background preload
  bool preloading_ = false;  // readying the next ad while nothing is requested
  bool loaded_ = false;
  bool bannerRemoved_ = false;
  bool shown_ = true;
  int scene_ = -1;
  int lastGame_ = -1;          // the game scene the child was in last
  bool leaving_ = false;       // a scene was asked for and has not come yet
  bool held_ = false;          // a request at a game's end, waiting for the child to leave
  bool readyToShow_ = false;   // loaded while a finger was down: comes up once it lifts
  bool pointerHeld_ = false;
  std::optional<int> open_;    // a game that a tapped ad opens
  size_t bannerIndex_ = 0, cardIndex_ = 0;
  double bannerClock_ = 0;
  Pacing pacing_;
  double clock_ = 0;          // real seconds since launch
  double lastShown_ = -1;     // when the last interstitial came up; -1: none yet
  std::vector<double> dropped_;
};

}  // namespace playroom
