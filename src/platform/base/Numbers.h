// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number helpers that game scripts use: rounding, remainder, two-digit text.
#include <cmath>
#include <string>

namespace playroom {

inline int floorToInt(double v) { return static_cast<int>(std::floor(v)); }

// Nearest whole number, an exact half going to the even neighbour.
inline int roundHalfEven(double v) {
  double r = std::nearbyint(v);  // default rounding mode is to-nearest-even
  return static_cast<int>(r);
}

// Remainder with the sign of the dividend.
inline double floatRemainder(double a, double b) { return std::fmod(a, b); }

// A whole number written with at least two digits, zero-padded ("00" format).
inline std::string twoDigits(int v) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

}  // namespace playroom
