// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/ConvexSplitMemo.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace playroom {

ConvexSplit ConvexSplitMemo::split(const Polygon& outline, int maxCorners) {
  // The key is the corners' exact bits (and the corner limit): equal keys, equal splits.
  std::string key(sizeof(int) + outline.size() * sizeof(Vec2), '\0');
  std::memcpy(key.data(), &maxCorners, sizeof(int));
  if (!outline.empty()) std::memcpy(key.data() + sizeof(int), outline.data(), outline.size() * sizeof(Vec2));
  static std::mutex mutex;
  static std::unordered_map<std::string, ConvexSplit> kept;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
  }
  ConvexSplit r = splitIntoConvexPieces(outline, maxCorners);  // outside the lock: two threads may both split
  std::lock_guard<std::mutex> lock(mutex);
  if (kept.size() >= kMaxKept) kept.clear();
  kept.emplace(std::move(key), r);
  return r;
}

}  // namespace playroom
