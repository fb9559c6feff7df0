// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which parts of the output a frame changes. Each frame's drawing calls come in as items
// (a key that is equal for calls that draw equal pixels, and the output pixels a call can
// touch); they are matched in order against the last frame's. Every call that changed,
// came or went marks its old and new bounds; the marks are gathered on a coarse grid and
// merged into a few rectangles, so that the cost per rectangle stays small.
//
// Redrawing a rectangle draws every call that meets it, clipped to it. A call whose
// pixels depend on the clip (a scaled or turned copy: SDL clips its source rectangle,
// which moves the sampling) is never cut by a rectangle: any rectangle it meets is grown
// to hold it whole.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace playroom::render {

class DamageTracker {
 public:
  struct Item {
    uint64_t key;
    SDL_Rect bounds;  // output pixels it may touch; may reach past the output
    bool clipSafe;    // clipped, it draws the same pixels inside the clip as unclipped
  };
  static constexpr int kTile = 32;  // output pixels per grid cell
  // Above this share of the output the whole output is drawn: one pass, no per-call tests.
  static constexpr double kFullShare = 0.6;

  // Takes this frame's items (kept for the next frame) and works out what to redraw:
  // nothing (rects() empty, full() false), everything (full()), or rects().
  void update(const std::vector<Item>& items, int outW, int outH);
  bool full() const { return full_; }
  const std::vector<SDL_Rect>& rects() const { return rects_; }
  // The output no longer shows the last frame (exposed, resized): the next is full.
  void invalidate() { valid_ = false; }

 private:
  void mark(const SDL_Rect& r);
  void gatherTiles();
  void holdWhole(const std::vector<Item>& items);

  std::vector<Item> last_;
  bool valid_ = false;
  int outW_ = 0, outH_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;  // marked grid cells, row by row
  std::vector<SDL_Rect> rects_;
  bool full_ = false;
};

}  // namespace playroom::render
