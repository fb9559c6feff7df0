// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// splitIntoConvexPieces with the results kept for outlines met again: a scene entered
// anew (the menu and back) has the same colliders, and its second load finds its
// outlines cut (the coloring book's load takes about half the time: LoadScene/14 of
// tools/bench). The split is a pure function of the corners, so a kept result is the
// one a new split would give. Safe from any thread; bounded, dropped whole when full.
#include "platform/physics/ConvexPieces.h"

namespace playroom {

class ConvexSplitMemo {
 public:
  static ConvexSplit split(const Polygon& outline, int maxCorners = 8);
  // Outlines kept at most; a few scenes' worth of region colliders.
  static constexpr size_t kMaxKept = 4096;
};

}  // namespace playroom
