// SPDX-License-Identifier: GPL-3.0-or-later
// What the damage tracker asks to redraw between two frames of drawing calls: every
// pixel a changed, new or gone call touched must lie in a rectangle, a call whose pixels
// depend on the clip must lie whole in each rectangle it meets, and an unchanged frame
// asks for nothing.
#include "platform/render/DamageTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playroom::render {
namespace {

using Item = DamageTracker::Item;
constexpr int kW = 1280, kH = 800;

bool covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& area) {
  // Pixel by pixel on a coarse sample: every 4th pixel of the area, and its far corner.
  SDL_Rect out{0, 0, kW, kH}, a;
  if (!SDL_IntersectRect(&area, &out, &a)) return true;
  auto in = [&](int x, int y) {
    SDL_Point p{x, y};
    for (const SDL_Rect& r : rects)
      if (SDL_PointInRect(&p, &r)) return true;
    return false;
  };
  for (int y = a.y; y < a.y + a.h; y += 4)
    for (int x = a.x; x < a.x + a.w; x += 4)
      if (!in(x, y)) return false;
  return in(a.x + a.w - 1, a.y + a.h - 1);
}

long long area(const std::vector<SDL_Rect>& rects) {
  long long n = 0;
  for (const SDL_Rect& r : rects) n += static_cast<long long>(r.w) * r.h;
  return n;
}

// A frame: an opaque backdrop, then the given items.
std::vector<Item> frame(std::vector<Item> items) {
  items.insert(items.begin(), Item{1, {0, 0, kW, kH}, true});
  return items;
}

TEST(DamageTracker, RedrawsWhatChangedAndNoMore) {
  const Item star{10, {100, 100, 20, 20}, true}, ufo{11, {400, 300, 90, 60}, true};
  const Item ufoMoved{12, {406, 300, 90, 60}, true}, label{13, {900, 600, 200, 50}, true};
  struct Case {
    const char* name;
    std::vector<Item> before, after;
    std::vector<SDL_Rect> mustCover;
    long long mostArea;  // the bounds taken out to the 32-pixel grid
  } cases[] = {
      {"nothing changed", {star, ufo}, {star, ufo}, {}, 0},
      {"moved: old and new place", {star, ufo}, {star, ufoMoved}, {ufo.bounds, ufoMoved.bounds}, 160 * 96},
      {"came", {star}, {star, label}, {label.bounds}, 224 * 96},
      {"went", {star, label}, {star}, {label.bounds}, 224 * 96},
      {"came in the middle: the rest still matches", {star, label}, {star, ufo, label}, {ufo.bounds}, 128 * 96},
      {"two overlapping calls swap order", {ufo, ufoMoved}, {ufoMoved, ufo}, {ufo.bounds, ufoMoved.bounds}, 160 * 96},
      {"off the output", {Item{20, {-300, 10, 50, 50}, true}}, {Item{21, {-200, 10, 50, 50}, true}}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageTracker t;
    t.update(frame(c.before), kW, kH);
    ASSERT_TRUE(t.full()) << "the first frame is drawn whole";
    t.update(frame(c.after), kW, kH);
    EXPECT_FALSE(t.full());
    for (const SDL_Rect& r : c.mustCover) EXPECT_TRUE(covers(t.rects(), r)) << r.x << "," << r.y;
    EXPECT_LE(area(t.rects()), c.mostArea);
  }
}

TEST(DamageTracker, ManySmallChangesBecomeFewRectangles) {
  // A row of 30 letters that all change, 40 px apart: one band, not 30 rectangles.
  std::vector<Item> before, after;
  for (int i = 0; i < 30; ++i) {
    before.push_back({uint64_t(100 + i), {20 + i * 40, 500, 30, 40}, true});
    after.push_back({uint64_t(200 + i), {20 + i * 40, 500, 30, 40}, true});
  }
  DamageTracker t;
  t.update(frame(before), kW, kH);
  t.update(frame(after), kW, kH);
  ASSERT_FALSE(t.full());
  EXPECT_LE(t.rects().size(), 3u);
  for (const Item& it : after) EXPECT_TRUE(covers(t.rects(), it.bounds));
}

TEST(DamageTracker, ACallThatTheClipChangesIsNeverCut) {
  // A scaled picture under a small moving one, and another that only touches it.
  const Item scaled{30, {200, 200, 300, 200}, false}, chain{31, {480, 380, 200, 100}, false};
  const Item dot{32, {250, 250, 10, 10}, true}, dotMoved{33, {262, 250, 10, 10}, true};
  DamageTracker t;
  t.update(frame({scaled, chain, dot}), kW, kH);
  t.update(frame({scaled, chain, dotMoved}), kW, kH);
  ASSERT_FALSE(t.full());
  for (const SDL_Rect& r : t.rects())
    for (const Item& it : {scaled, chain})
      if (SDL_HasIntersection(&r, &it.bounds)) {
        SDL_Rect both;
        SDL_IntersectRect(&r, &it.bounds, &both);
        EXPECT_TRUE(SDL_RectEquals(&both, &it.bounds)) << "cut: call " << it.key;
      }
  EXPECT_TRUE(covers(t.rects(), scaled.bounds));
  EXPECT_TRUE(covers(t.rects(), chain.bounds)) << "grown to hold the scaled one, it met the next";
}

TEST(DamageTracker, DrawsWholeWhenTheOutputIsNew) {
  const std::vector<Item> f = frame({Item{40, {10, 10, 10, 10}, true}});
  DamageTracker t;
  t.update(f, kW, kH);
  t.update(f, kW, kH);
  EXPECT_TRUE(t.rects().empty());
  t.update(f, 1000, 700);
  EXPECT_TRUE(t.full()) << "resized";
  t.invalidate();
  t.update(f, 1000, 700);
  EXPECT_TRUE(t.full()) << "exposed";
  // Most of the output changed: one whole pass.
  t.update(frame({Item{41, {0, 0, 900, 600}, true}}), 1000, 700);
  EXPECT_TRUE(t.full());
  ASSERT_EQ(t.rects().size(), 1u);
  EXPECT_EQ(t.rects()[0].w, 1000);
}

}  // namespace
}  // namespace playroom::render
