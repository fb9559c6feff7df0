// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ads/HouseAdsClient.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace playroom {

std::vector<AdPromo> HouseAdsClient::defaultPromos() {
  // Other games of the collection; the house ads only ever promote our own games.
  return {{"ABC Walk", "\xF0\x9F\x90\xBE", 1},        // paw prints
          {"Picture Words", "\xF0\x9F\x8D\x8E", 3},   // red apple
          {"UFO Words", "\xF0\x9F\x9B\xB8", 6},       // flying saucer
          {"Word Race", "\xF0\x9F\x9A\x97", 10},      // car
          {"Coloring", "\xF0\x9F\x8E\xA8", 14}};      // palette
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
  // promo() takes its index modulo the list size, so the list must never be empty.
  if (promos_.empty()) promos_ = defaultPromos();
}

void HouseAdsClient::removeBanner() { bannerRemoved_ = true; }

// With the default pacing a request at 119 s is dropped and one at 120 s passes. After a card
// shown at 130 s, the next can come from 310 s, counted from its appearance and not from its
// closing.
bool HouseAdsClient::paced() const {
  if (clock_ < pacing_.quietAfterLaunch) return true;
  return lastShown_ >= 0 && clock_ - lastShown_ < pacing_.betweenInterstitials;
}

size_t HouseAdsClient::notJustPlayed(size_t i) const {
  for (size_t k = 0; k < promos_.size(); ++k)
    if (promo(i + k).scene != lastGame_) return i + k;
  return i;
}

void HouseAdsClient::show() {
  // Loaded, but not under a finger that is down: that tap would end under the card.
  if (pointerHeld_) return;
  state_ = State::Showing;
  lastShown_ = clock_;
  cardIndex_ = notJustPlayed(cardIndex_);
}

void HouseAdsClient::begin() {
  state_ = State::Loading;
  if (loaded_) {
    loaded_ = false;
    loadLeft_ = 0;
    show();
    return;
  }
  if (!preloading_) loadLeft_ = kLoadSeconds;  // a preload under way keeps its progress
  preloading_ = false;
}

void HouseAdsClient::showAds(bool shown) {
  shown_ = shown;
  if (!shown && state_ != State::Idle) state_ = State::Idle;
  if (!shown) held_ = false;  // nor one waiting for the child to leave a panel
}

void HouseAdsClient::requestInterstitial() {
  if (!shown_ || state_ != State::Idle) return;  // one at a time: a second request joins the first
  if (paced()) {
    dropped_.push_back(clock_);
    return;
  }
  if (!leaving_ && scene_ > 0) {
    // A game at its end, on its own: its reward is showing. The ad waits for the child
    // to leave it, readied meanwhile.
    held_ = true;
    if (!loaded_ && !preloading_) {
      preloading_ = true;
      loadLeft_ = kLoadSeconds;
    }
    return;
  }
  begin();
}

void HouseAdsClient::sceneRequested(int /*number*/) { leaving_ = true; }

void HouseAdsClient::sceneLoaded(int number) {
  leaving_ = false;
  if (held_) {
    // The child left the panel (home or play again): now the ad may come, paced as any.
    held_ = false;
    if (state_ == State::Idle && shown_) {
      if (paced()) dropped_.push_back(clock_);
      else begin();
    }
  }
  scene_ = number;
  if (number > 0) lastGame_ = number;
  if (number == 0) bannerRemoved_ = false;  // the menu always brings its banner back
}

void HouseAdsClient::tick(double dt) {
  // A scene asked for comes by the end of the frame it was asked in: a new frame means
  // it came, or could not load and the child stays, at the panel if one is shown.
  leaving_ = false;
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
        show();  // or, under a finger that is down, in the first tick after it lifts
      } else {
        preloading_ = false;
        loaded_ = true;
      }
    }
  }
}

namespace {
bool inside(Vec2 p, Vec2 center, Vec2 size) {
  return std::fabs(p.x - center.x) <= size.x / 2 && std::fabs(p.y - center.y) <= size.y / 2;
}
}  // namespace

void HouseAdsClient::tapWhileCovering(Vec2 p) {
  if (state_ != State::Showing) return;
  AdsView v = adsView();
  if (!inside(p, v.closeCenter, {v.closeSize, v.closeSize})) {
    if (!inside(p, v.cardCenter, v.cardSize)) return;
    // The card itself: its game opens, inside the app, as the ad goes.
    if (v.cardPromo.scene > 0) open_ = v.cardPromo.scene;
  }
  state_ = State::Idle;
  ++cardIndex_;
  preloading_ = true;
  loadLeft_ = kLoadSeconds;
}

bool HouseAdsClient::tapOnScreen(Vec2 p) {
  if (!bannerVisible()) return false;
  AdsView v = adsView();
  if (!inside(p, v.bannerCenter, v.bannerSize)) return false;
  if (v.bannerPromo.scene > 0) open_ = v.bannerPromo.scene;
  return true;
}

std::optional<int> HouseAdsClient::takeSceneToOpen() { return std::exchange(open_, std::nullopt); }

bool HouseAdsClient::bannerVisible() const { return shown_ && !bannerRemoved_ && scene_ == 0 && state_ != State::Showing; }

AdsView HouseAdsClient::adsView() const {
  AdsView v;
  v.banner = bannerVisible();
  v.bannerPromo = promo(notJustPlayed(bannerIndex_));
  v.interstitial = state_ == State::Showing;
  v.cardPromo = promo(cardIndex_);
  return v;
}

}  // namespace playroom
