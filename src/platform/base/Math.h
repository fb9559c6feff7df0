// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain value types shared by the runtime and the game scripts.

namespace playroom {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Red, green, blue and alpha, each 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color opaqueWhite() { return {1, 1, 1, 1}; }
  static constexpr Color opaqueBlack() { return {0, 0, 0, 1}; }
  static constexpr Color transparentBlack() { return {0, 0, 0, 0}; }
  static constexpr Color transparentWhite() { return {1, 1, 1, 0}; }
};

}  // namespace playroom
