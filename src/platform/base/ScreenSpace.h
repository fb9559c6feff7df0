// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two spaces things are placed in, defined here once.
//
// The logical frame: every window shows the game as this frame of reference pixels,
// scaled to fit and letterboxed (16:10). Pointer positions are in it.
//
// Screen space: objects under a canvas (an object with a `canvas` part, itself
// included) are placed in UI units, 80 reference pixels each: a 16 x 10 frame with its
// origin at the center and y up, unaffected by any camera.
//
// World space: everything else, seen through the main camera, whose orthographic size
// is half the frame's height in world units (5 by default: 80 reference pixels per
// world unit, so world and UI units coincide until a camera moves or zooms).
#include "platform/base/Math.h"

namespace playroom {

inline constexpr int kFrameWidth = 1280;
inline constexpr int kFrameHeight = 800;
inline constexpr float kFrameAspect = static_cast<float>(kFrameWidth) / kFrameHeight;

inline constexpr float kPixelsPerUIUnit = 80;
inline constexpr float kUIWidth = kFrameWidth / kPixelsPerUIUnit;    // 16
inline constexpr float kUIHeight = kFrameHeight / kPixelsPerUIUnit;  // 10
inline constexpr float kDefaultOrthographicSize = 5;

// UI units to reference pixels and back.
constexpr Vec2 uiToScreen(Vec2 ui) {
  return {kFrameWidth / 2.0f + ui.x * kPixelsPerUIUnit, kFrameHeight / 2.0f - ui.y * kPixelsPerUIUnit};
}
constexpr Vec2 screenToUI(Vec2 screen) {
  return {(screen.x - kFrameWidth / 2.0f) / kPixelsPerUIUnit, (kFrameHeight / 2.0f - screen.y) / kPixelsPerUIUnit};
}

// Reference pixels per world unit through a camera of this orthographic size.
constexpr float pixelsPerWorldUnit(float orthographicSize) { return kFrameHeight / (2 * orthographicSize); }

}  // namespace playroom
