// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/DamageTracker.h"

#include <algorithm>

namespace playroom::render {

namespace {

// How far ahead in the last frame a call is looked for. A call found further on is
// taken as new: matching it would give up every call skipped on the way.
constexpr size_t kLookAhead = 32;

bool meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect span(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DamageTracker::update(const std::vector<Item>& items, int outW, int outH) {
  rects_.clear();
  full_ = !valid_ || outW != outW_ || outH != outH_;
  if (!full_) {
    cols_ = (outW + kTile - 1) / kTile;
    rows_ = (outH + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(cols_) * rows_, 0);
    // The calls matched in order form a sequence common to both frames: outside the
    // bounds of the rest, the same calls draw in the same order.
    size_t next = 0;  // the first call of the last frame not passed yet
    for (const Item& it : items) {
      size_t end = std::min(last_.size(), next + kLookAhead), found = end;
      for (size_t i = next; i < end; ++i)
        if (last_[i].key == it.key) {
          found = i;
          break;
        }
      if (found == end) {
        mark(it.bounds);
        continue;
      }
      for (size_t i = next; i < found; ++i) mark(last_[i].bounds);
      next = found + 1;
    }
    for (size_t i = next; i < last_.size(); ++i) mark(last_[i].bounds);
    gatherTiles();
    holdWhole(items);
    long long area = 0;
    for (const SDL_Rect& r : rects_) area += static_cast<long long>(r.w) * r.h;
    if (area > kFullShare * outW * outH) full_ = true;
  }
  if (full_) rects_.assign(1, SDL_Rect{0, 0, outW, outH});
  last_ = items;
  valid_ = true;
  outW_ = outW;
  outH_ = outH;
}

void DamageTracker::mark(const SDL_Rect& r) {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, outW_), y1 = std::min(r.y + r.h, outH_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
    for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) tiles_[static_cast<size_t>(ty) * cols_ + tx] = 1;
}

void DamageTracker::gatherTiles() {
  // Runs of marked cells in each row; a run below one of the same columns extends it.
  std::vector<size_t> open;  // rects_ reaching the row above
  std::vector<size_t> nowOpen;
  for (int ty = 0; ty < rows_; ++ty) {
    nowOpen.clear();
    for (int tx = 0; tx < cols_;) {
      if (!tiles_[static_cast<size_t>(ty) * cols_ + tx]) {
        ++tx;
        continue;
      }
      int start = tx;
      while (tx < cols_ && tiles_[static_cast<size_t>(ty) * cols_ + tx]) ++tx;
      SDL_Rect run{start * kTile, ty * kTile, std::min(tx * kTile, outW_) - start * kTile,
                   std::min((ty + 1) * kTile, outH_) - ty * kTile};
      auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
        return rects_[i].x == run.x && rects_[i].w == run.w;
      });
      if (above != open.end()) {
        rects_[*above].h = run.y + run.h - rects_[*above].y;
        nowOpen.push_back(*above);
      } else {
        rects_.push_back(run);
        nowOpen.push_back(rects_.size() - 1);
      }
    }
    open.swap(nowOpen);
  }
}

void DamageTracker::holdWhole(const std::vector<Item>& items) {
  const SDL_Rect out{0, 0, outW_, outH_};
  for (bool grown = !rects_.empty(); grown;) {
    grown = false;
    for (const Item& it : items) {
      if (it.clipSafe) continue;
      SDL_Rect b;
      if (!SDL_IntersectRect(&it.bounds, &out, &b)) continue;
      SDL_Rect joined = b;
      int met = 0;
      bool held = false;
      for (const SDL_Rect& r : rects_)
        if (meets(r, b)) {
          ++met;
          held = holds(r, b);
          joined = span(joined, r);
        }
      if (met == 0 || (met == 1 && held)) continue;
      // One rectangle holding the call and every rectangle it met.
      rects_.erase(std::remove_if(rects_.begin(), rects_.end(), [&](const SDL_Rect& r) { return meets(r, b); }),
                   rects_.end());
      rects_.push_back(joined);
      grown = true;
    }
  }
}

}  // namespace playroom::render
