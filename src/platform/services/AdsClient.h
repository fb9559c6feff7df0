// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The advertising client, reached through one shared instance (Engine::ads). The two
// calls of the games are removeBanner and requestInterstitial. Which client runs is the
// app's choice: the offline house-ads client in a window, a recording one in scripts.
#include <optional>

#include "platform/base/Math.h"

namespace playroom {

class AdsClient {
 public:
  virtual ~AdsClient() = default;
  // Take down the banners the client shows.
  virtual void removeBanner() = 0;
  // Show an interstitial at once if one is loaded, else load one and show it then.
  virtual void requestInterstitial() = 0;

  // Runtime hooks: a script asked for a scene (it takes effect at the end of the frame);
  // a scene has become active; real time has passed (seconds).
  virtual void sceneRequested(int /*number*/) {}
  virtual void sceneLoaded(int /*number*/) {}
  // Each frame, before tick: whether a finger (or the mouse button) is down on the game.
  virtual void pointerHeld(bool /*held*/) {}
  virtual void tick(double /*realSeconds*/) {}
  // True while an ad covers the screen; the game is paused under it.
  virtual bool coversGame() const { return false; }
  // A tap at a UI point while the ad covers the game (the close button, the card).
  virtual void tapWhileCovering(Vec2 /*uiPoint*/) {}
  // A tap at a UI point on the game's screen: true when it fell on an ad shown there
  // (the banner), which then takes it instead of the game.
  virtual bool tapOnScreen(Vec2 /*uiPoint*/) { return false; }
  // The game an ad the child tapped opens, once (taken by the runtime, which loads it).
  virtual std::optional<int> takeSceneToOpen() { return std::nullopt; }
  // The grown-ups' choice, told every frame: off, the client shows nothing at all (the
  // games' calls still come and are answered by nothing).
  virtual void showAds(bool /*shown*/) {}
};

// Only the events the engine records; shows nothing. Used for headless and scripted runs.
class RecordingAdsClient final : public AdsClient {
 public:
  void removeBanner() override {}
  void requestInterstitial() override {}
};

}  // namespace playroom
