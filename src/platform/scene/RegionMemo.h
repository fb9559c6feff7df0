// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one scene load has read of its region pictures: each SVG file read, checked and
// parsed once, and each "file#id" region made once, so that a picture of twenty regions
// is not read and parsed forty times (every region's picture field and its collider).
// Lives for one load; only what read cleanly is kept, since a fault ends the load.
#include <map>
#include <string>

#include "platform/vector/SvgDocument.h"
#include "platform/vector/SvgRegion.h"

namespace playroom {

struct RegionMemo {
  std::map<std::string, svg::SvgDocument> documents;  // by file, relative to the data
  std::map<std::string, svg::SvgRegion> regions;      // by "file#id"
  bool keepSplits = true;                             // colliders cut through ConvexSplitMemo
};

}  // namespace playroom
