// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the matching games' pieces from a dump, and the script lines that drag them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace playroom::testing {

struct DumpedPiece {
  std::string path;
  float x = 0, y = 0;
  int id = 0;
  bool source = true;
  bool connected = false;
  bool inScene = false;
};

// Every object with a MatchingItem, in dump order.
std::vector<DumpedPiece> matchingPieces(const nlohmann::json& dump);
const DumpedPiece& pieceAt(const std::vector<DumpedPiece>& pieces, const std::string& path);
// The DESTINATION piece in play with the SOURCE piece's id.
const DumpedPiece& placeOf(const std::vector<DumpedPiece>& pieces, const DumpedPiece& source);
// A place in play that does not fit the SOURCE piece.
const DumpedPiece& wrongPlaceFor(const std::vector<DumpedPiece>& pieces, const DumpedPiece& source);

// down at from, two drag steps ending at to; no release.
std::string dragLines(float fromX, float fromY, float toX, float toY);
// Every unmatched SOURCE piece in play dragged onto its place and let go.
std::string solveLines(const nlohmann::json& dump);

}  // namespace playroom::testing
