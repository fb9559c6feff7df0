// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A coloring region: one closed outline of an SVG file, found by its id, made ready to
// draw and to hit. Its fill and its line are drawn from two small SVG documents that
// cover only the region's own area (so a picture of twenty regions does not make twenty
// textures of the whole picture): the fill in white, for the sprite color to tint, and
// the line in the element's stroke color (else a dark ink) and stroke-width (else 1/120
// of the document's short side), with round joins so it never sticks out further than
// half its width.
//
// Placement: the whole document's box is fitted (proportions kept) into the picture's
// size, centered on the object, y up; every region of one file drawn at the same place
// and size lines up as in the file.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/vector/SvgDocument.h"
#include "platform/vector/SvgOutline.h"

namespace playroom::svg {

struct SvgRegion {
  Box document;         // the whole file's box
  Box area;             // the part of it drawn: the outline's bounds with room for the line
  std::string fillSvg;  // the outline filled white, as a document of area
  std::string lineSvg;  // the outline's line, as a document of area
  SvgOutline outline;

  // The region of the element with this id in the SVG text, or nothing with the reason.
  static std::optional<SvgRegion> make(const std::string& svgText, const std::string& id, std::string* error);
  // The same from a document parsed before (many regions of one file).
  static std::optional<SvgRegion> make(const SvgDocument& doc, const std::string& id, std::string* error);

  // Document units per unit of a picture of this size.
  double unitsPer(Vec2 size) const;
  // The outline's corners in the frame of a picture of this size (y up, centered),
  // curves cut finely enough for a collider (within tolerance, same units).
  std::vector<Vec2> corners(Vec2 size, double tolerance) const;
};

// "art/x.svg#id" split at the last '#'; false when either side is empty.
bool splitRegionName(const std::string& name, std::string& file, std::string& id);

}  // namespace playroom::svg
