// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ads/HouseAdsClient.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace playroom {

std::vector<AdPromo> HouseAdsClient::defaultPromos() {
  // Other games of the collection; the house ads only ever promote our own games.
  return {{"ABC Walk", "\xF0\x9F\x90\xBE"},       // paw prints
          {"Picture Words", "\xF0\x9F\x8D\x8E"},  // red apple
          {"UFO Words", "\xF0\x9F\x9B\xB8"},      // flying saucer
          {"Word Race", "\xF0\x9F\x9A\x97"},      // car
          {"Coloring", "\xF0\x9F\x8E\xA8"}};      // palette
}

HouseAdsClient::Pacing HouseAdsClient::pacingOfThisRun() {
  Pacing pacing;
  const char* test = std::getenv("PLAYROOM_TEST_ADS_PACING");
  if (!test) return pacing;
  double quiet = 0, between = 0;
  char end = 0;
  if (std::sscanf(test, "%lf,%lf%c", &quiet, &between, &end) == 2 && quiet >= 0 && between >= 0) {
    pacing.quietAfterLaunch = quiet;
    pacing.betweenInterstitials = between;
  } else {
    std::fprintf(stderr, "playroom: PLAYROOM_TEST_ADS_PACING is not QUIET,BETWEEN in seconds; the ads keep their pacing\n");
  }
  return pacing;
}

HouseAdsClient::HouseAdsClient() : HouseAdsClient(defaultPromos(), pacingOfThisRun()) {}

HouseAdsClient::HouseAdsClient(std::vector<AdPromo> promos) : HouseAdsClient(std::move(promos), Pacing{}) {}

HouseAdsClient::HouseAdsClient(std::vector<AdPromo> promos, Pacing pacing) : promos_(std::move(promos)), pacing_(pacing) {
  if (promos_.empty()) promos_ = defaultPromos();
}

void HouseAdsClient::removeBanner() { bannerRemoved_ = true; }

bool HouseAdsClient::paced() const {
  if (clock_ < pacing_.quietAfterLaunch) return true;
  return lastShown_ >= 0 && clock_ - lastShown_ < pacing_.betweenInterstitials;
}

void HouseAdsClient::show() {
  state_ = State::Showing;
  lastShown_ = clock_;
}

void HouseAdsClient::showAds(bool shown) {
  shown_ = shown;
  if (!shown && state_ != State::Idle) state_ = State::Idle;
}

void HouseAdsClient::requestInterstitial() {
  if (!shown_ || state_ != State::Idle) return;  // one at a time: a second request joins the first
  if (paced()) {
    dropped_.push_back(clock_);
    return;
  }
  if (loaded_) {
    loaded_ = false;
    show();
    return;
  }
  state_ = State::Loading;
  if (!preloading_) loadLeft_ = kLoadSeconds;  // a preload under way keeps its progress
  preloading_ = false;
}

void HouseAdsClient::sceneLoaded(int number) {
  scene_ = number;
  if (number == 0) bannerRemoved_ = false;  // the menu always brings its banner back
}

void HouseAdsClient::tick(double dt) {
  if (!(dt > 0)) return;
  clock_ += dt;
  bannerClock_ += dt;
  if (bannerClock_ >= kBannerRotateSeconds) {
    bannerIndex_ += static_cast<size_t>(bannerClock_ / kBannerRotateSeconds);
    bannerClock_ = std::fmod(bannerClock_, kBannerRotateSeconds);
  }
  if (state_ == State::Loading || preloading_) {
    loadLeft_ -= dt;
    if (loadLeft_ <= 0) {
      loadLeft_ = 0;
      if (state_ == State::Loading) {
        show();
      } else {
        preloading_ = false;
        loaded_ = true;
      }
    }
  }
}

void HouseAdsClient::tapWhileCovering(Vec2 p) {
  if (state_ != State::Showing) return;
  AdsView v = adsView();
  float half = v.closeSize / 2;
  if (std::fabs(p.x - v.closeCenter.x) > half || std::fabs(p.y - v.closeCenter.y) > half) return;
  state_ = State::Idle;
  ++cardIndex_;
  preloading_ = true;
  loadLeft_ = kLoadSeconds;
}

bool HouseAdsClient::bannerVisible() const { return shown_ && !bannerRemoved_ && scene_ == 0 && state_ != State::Showing; }

AdsView HouseAdsClient::adsView() const {
  AdsView v;
  v.banner = bannerVisible();
  v.bannerPromo = promo(bannerIndex_);
  v.interstitial = state_ == State::Showing;
  v.cardPromo = promo(cardIndex_);
  return v;
}

}  // namespace playroom
