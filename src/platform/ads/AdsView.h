// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an ads client wants on screen, as plain data for the renderer; no drawing code
// and no SDL here. Positions and sizes are in UI units (16 x 10 frame, center 0, y up).
#include <string>

#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"

namespace playroom {

struct AdPromo {
  std::string title;  // a game of the collection
  std::string emoji;
  int scene = 0;      // the game's scene: a tap on the ad opens it
};

struct AdsView {
  // A strip at the bottom of the screen, marked "Ad".
  bool banner = false;
  AdPromo bannerPromo;
  Vec2 bannerCenter{0, -4.55f};
  Vec2 bannerSize{kUIWidth, 0.9f};  // the frame's width

  // A full-screen card over the paused game, marked "Ad", with a close button.
  bool interstitial = false;
  AdPromo cardPromo;
  Vec2 cardCenter{0, 0};
  Vec2 cardSize{10, 7};
  Vec2 closeCenter{4.6f, 3.1f};
  float closeSize = 1.8f;  // the side of its square hit area
};

// Implemented by clients that show something; the renderer draws the view last.
class AdsOverlay {
 public:
  virtual ~AdsOverlay() = default;
  virtual AdsView adsView() const = 0;
};

}  // namespace playroom
