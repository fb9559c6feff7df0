#pragma once
// Offline "house" ads: they promote other games of the collection and never reach the
// network or record anything about the child. The banner shows on the menu (scene 0)
// until the game removes it. An interstitial takes a short while to "load" when none is
// ready, then covers the game until its close button is tapped; the close button works
// at once. After one closes, the next is readied in the background.
#include <string>
#include <vector>

#include "platform/services/AdsClient.h"
#include "platform/ads/AdsView.h"

namespace playroom {

class HouseAdsClient final : public AdsClient, public AdsOverlay {
 public:
  static constexpr double kLoadSeconds = 0.6;
  static constexpr double kBannerRotateSeconds = 5;

  HouseAdsClient();
  explicit HouseAdsClient(std::vector<AdPromo> promos);

  void removeBanner() override;
  void requestInterstitial() override;
  void sceneLoaded(int number) override;
  void tick(double realSeconds) override;
  bool coversGame() const override { return state_ == State::Showing; }
  void tapWhileCovering(Vec2 uiPoint) override;

  AdsView adsView() const override;

  bool interstitialLoaded() const { return loaded_; }
  bool interstitialLoading() const { return state_ == State::Loading || preloading_; }
  bool bannerVisible() const;

  static std::vector<AdPromo> defaultPromos();

 private:
  enum class State { Idle, Loading, Showing };
  const AdPromo& promo(size_t i) const { return promos_[i % promos_.size()]; }

  std::vector<AdPromo> promos_;
  State state_ = State::Idle;
  double loadLeft_ = 0;      // of the requested ad, or of the background preload
  bool preloading_ = false;  // readying the next ad while nothing is requested
  bool loaded_ = false;
  bool bannerRemoved_ = false;
  int scene_ = -1;
  size_t bannerIndex_ = 0, cardIndex_ = 0;
  double bannerClock_ = 0;
};

}  // namespace playroom
