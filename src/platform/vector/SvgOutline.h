// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One closed outline read from an SVG shape element, kept as lines and cubic curves in
// the document's units (y down): drawn back as path data, flattened into a polygon for
// a collider. The subset read:
//   <path d>      M L H V C S Q T Z, absolute (capitals) and relative; one closed
//                 outline per element (a second M is refused, so are arcs, A)
//   <polygon points>, <rect x y width height> (square corners), <circle cx cy r>,
//   <ellipse cx cy rx ry>
// Transforms are refused: an outline must be in the document's own units.
#include <optional>
#include <string>
#include <vector>

#include "platform/vector/SvgDocument.h"

namespace playroom::svg {

struct Point {
  double x = 0, y = 0;
};

class SvgOutline {
 public:
  // The outline of the element, or nothing with the reason in error.
  static std::optional<SvgOutline> fromElement(const SvgElement& e, std::string* error);

  // Absolute path data ("M x y L x y C ... Z") drawing the same outline.
  std::string pathData() const;
  // Corners along the outline; curves cut into straight pieces that stray at most
  // tolerance (document units) from the curve.
  std::vector<Point> flatten(double tolerance) const;
  // A box around the outline (its control points, so never smaller than the curve).
  Box bounds() const;

 private:
  struct Segment {
    bool curve = false;
    Point c1, c2, to;  // c1, c2: a curve's control points
  };
  Point start_;
  std::vector<Segment> segments_;
};

}  // namespace playroom::svg
