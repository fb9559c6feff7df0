// SPDX-License-Identifier: GPL-3.0-or-later
// The house ads inside the running engine, on the shipped menu: a tap is never lost to
// an ad (not to one that comes up under a finger that is down, not after one closes),
// and a tap on the card opens the game it shows.
#include <gtest/gtest.h>

#include "app/AllScripts.h"
#include "platform/ads/HouseAdsClient.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/UISystem.h"

namespace playroom {
namespace {

// Sixty of these frames make one second.
constexpr double kDt = 1.0 / 60;

struct Menu {
  ScriptRegistry registry;
  HouseAdsClient ads{HouseAdsClient::defaultPromos(), HouseAdsClient::Pacing{0, 0}};
  SilentAudio audio;
  // Declared last, so the engine is destroyed before the registry, ads and audio it was given.
  std::unique_ptr<Engine> engine;

  Menu() {
    registerAllScripts(registry);
    engine = std::make_unique<Engine>(registry, EngineConfig{PLAYROOM_DATA_DIR, PLAYROOM_GENERATED_DIR, 1}, ads, audio);
    engine->loadSceneNow(0);
    engine->frame(kDt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(kDt);
  }
  // One event goes with one frame, so a tap takes two frames: down in the first, up in the second.
  // The input queue takes screen coordinates, hence the conversion.
  void pointer(PointerEvent::Kind kind, Vec2 ui) {
    engine->input().queuePointer({kind, UISystem::uiToScreen(ui)});
    engine->frame(kDt);
  }
  void tap(Vec2 ui) {
    pointer(PointerEvent::Down, ui);
    pointer(PointerEvent::Up, ui);
  }
  // The path must exist in the scene that is active now, as the result of find is used unchecked.
  // Look a button up before a tap that leaves the menu.
  Vec2 button(const char* path) {
    Vec3 p = engine->scene()->find(path)->position();
    return {p.x, p.y};
  }
  // A failed assertion here ends only this helper; the calling test goes on.
  void showAd() {
    engine->requestInterstitialAd();
    frames(60);
    ASSERT_TRUE(ads.coversGame());
  }
  // Runs a frame first, because a requested load takes effect at the end of a frame.
  int scene() {
    frames(1);
    return engine->activeSceneNumber();
  }
};

TEST(AdsInPlay, TheTapAfterAClosedAdReachesTheGame) {
  Menu m;
  m.showAd();
  m.tap(m.ads.adsView().closeCenter);
  ASSERT_FALSE(m.ads.coversGame());
  EXPECT_EQ(m.scene(), 0) << "the close tap itself opens nothing";
  m.tap(m.button("Games/Game3"));
  EXPECT_EQ(m.scene(), 3);
}

TEST(AdsInPlay, AnAdWaitsForTheFingerThatIsDownAndItsTapCounts) {
  Menu m;
  // No up event follows yet, so the finger stays down through the 60 frames below.
  m.pointer(PointerEvent::Down, m.button("Games/Game5"));
  m.engine->requestInterstitialAd();
  m.frames(60);
  EXPECT_FALSE(m.ads.coversGame()) << "not under the finger";
  m.pointer(PointerEvent::Up, m.button("Games/Game5"));
  EXPECT_EQ(m.scene(), 5) << "the tap under way was not lost";
  EXPECT_TRUE(m.ads.coversGame()) << "the ad comes once the finger lifted";
}

TEST(AdsInPlay, ATapOnTheCardOpensItsGameInsideTheApp) {
  Menu m;
  m.showAd();
  // Read before the tap, which closes the ad.
  int shown = m.ads.adsView().cardPromo.scene;
  // The menu is scene 0, so only a higher number can show that the tap opened something.
  ASSERT_GT(shown, 0);
  m.tap(m.ads.adsView().cardCenter);
  EXPECT_FALSE(m.ads.coversGame());
  EXPECT_EQ(m.scene(), shown);
}

TEST(AdsInPlay, ATapOnTheBannerOpensItsGame) {
  Menu m;
  AdsView v = m.ads.adsView();
  ASSERT_TRUE(v.banner);
  m.tap(v.bannerCenter);
  EXPECT_EQ(m.scene(), v.bannerPromo.scene);
}

}  // namespace
}  // namespace playroom
