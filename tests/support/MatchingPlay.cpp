// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MatchingPlay.h"

#include <sstream>
#include <stdexcept>

namespace playroom::testing {

// Turns a scene dump of the matching game into a flat list of pieces, looks up partners in it, and
// writes the pointer script that solves the board. A piece is a source when its itemType is 0, and
// a source belongs to the place with the same id. The lookups return references into the caller's
// list, which must outlive them, and throw when nothing fits.
std::vector<DumpedPiece> matchingPieces(const nlohmann::json& dump) {
  std::vector<DumpedPiece> out;
  for (const auto& o : dump["objects"]) {
    const auto& scripts = o["scripts"];
    if (!scripts.contains("MatchingItem")) continue;
    const auto& m = scripts["MatchingItem"];
    out.push_back({o["path"], o["pos"][0], o["pos"][1], m["id"], m["itemType"] == 0, m["connected"], o["inScene"]});
  }
  return out;
}

const DumpedPiece& pieceAt(const std::vector<DumpedPiece>& pieces, const std::string& path) {
  for (const auto& p : pieces)
    if (p.path == path) return p;
  throw std::runtime_error("no piece " + path);
}

const DumpedPiece& placeOf(const std::vector<DumpedPiece>& pieces, const DumpedPiece& source) {
  for (const auto& p : pieces)
    if (!p.source && p.inScene && p.id == source.id) return p;
  throw std::runtime_error("no place in play for " + source.path);
}

const DumpedPiece& wrongPlaceFor(const std::vector<DumpedPiece>& pieces, const DumpedPiece& source) {
  for (const auto& p : pieces)
    if (!p.source && p.inScene && p.id != source.id) return p;
  throw std::runtime_error("no wrong place in play for " + source.path);
}

// Leaves the pointer down, so the caller adds the release. The way bends 1 unit below the
// midpoint: from (-4, 2) to (4, 0) it passes (0, 0).
std::string dragLines(float fromX, float fromY, float toX, float toY) {
  std::ostringstream s;
  s << "down " << fromX << ' ' << fromY << "\n"
    << "drag " << (fromX + toX) / 2 << ' ' << (fromY + toY) / 2 - 1 << "\n"
    << "drag " << toX << ' ' << toY << "\n";
  return s.str();
}

std::string solveLines(const nlohmann::json& dump) {
  auto pieces = matchingPieces(dump);
  std::ostringstream s;
  for (const auto& p : pieces) {
    // Connected sources are skipped, so a half-solved board gives only the remaining drags and a
    // solved one an empty script.
    if (!p.source || !p.inScene || p.connected) continue;
    const DumpedPiece& place = placeOf(pieces, p);
    s << dragLines(p.x, p.y, place.x, place.y) << "up " << place.x << ' ' << place.y << "\n";
  }
  return s.str();
}

}  // namespace playroom::testing
