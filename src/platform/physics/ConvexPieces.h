// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits a simple polygon (convex or not, any number of corners) into convex pieces of
// at most maxCorners corners each, the form a physics polygon shape takes. Done once,
// when a scene loads: ear clipping into triangles, then neighbours merged across their
// shared diagonal while the union stays convex and small enough (Hertel-Mehlhorn), so a
// convex outline comes back whole and a concave one in a handful of pieces.
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace playroom {

using Polygon = std::vector<Vec2>;

struct ConvexSplit {
  std::vector<Polygon> pieces;  // counterclockwise, convex, 3..maxCorners corners
  std::string error;            // why the outline cannot be split (then no pieces)
};

// Corners closer than this are taken as one; the physics engine would weld them anyway.
inline constexpr float kWeldDistance = 0.005f;

// Splitting takes time growing with the square of the corners and more: outlines are
// kept to what a drawing needs.
inline constexpr size_t kMaxOutlineCorners = 1000;

ConvexSplit splitIntoConvexPieces(const Polygon& outline, int maxCorners = 8);

// Twice the signed area: above 0 for a counterclockwise outline.
double twiceSignedArea(const Polygon& p);
bool isConvex(const Polygon& p);  // counterclockwise, no reflex corner
// 3 or more corners, none welded into another, some area: a piece the physics engine
// takes as it is.
bool isSolidPiece(const Polygon& p);

}  // namespace playroom
