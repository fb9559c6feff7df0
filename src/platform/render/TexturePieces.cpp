// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/TexturePieces.h"

#include <cmath>

namespace playroom::render {

ScreenTurn::ScreenTurn(float deg) {
  if (deg == 0) return;  // exact, so unturned pictures stay on whole pixels
  double r = deg * 3.14159265358979323846 / 180;
  cos = static_cast<float>(std::cos(r));
  sin = static_cast<float>(std::sin(r));
}

std::vector<TexturePiece> scrolledPieces(SDL_FRect dst, float deg, int flip, Vec2 scroll) {
  struct Span {
    float from, size, at;  // where it starts in the texture, its size, its place in the picture
  };
  auto spans = [](float start) {
    std::vector<Span> out{{start, 1 - start, 0}};
    if (start > 0) out.push_back({0, start, 1 - start});
    return out;
  };
  ScreenTurn turn(deg);
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  std::vector<TexturePiece> pieces;
  for (const Span& sx : spans(scroll.x))
    for (const Span& sy : spans(scroll.y)) {
      float w = sx.size * dst.w, h = sy.size * dst.h;
      // The piece's center from the picture's, mirrored with it, then turned with it.
      float dx = sx.at * dst.w + w / 2 - dst.w / 2, dy = sy.at * dst.h + h / 2 - dst.h / 2;
      if (flip & SDL_FLIP_HORIZONTAL) dx = -dx;
      if (flip & SDL_FLIP_VERTICAL) dy = -dy;
      SDL_FPoint d = turn.apply(dx, dy);
      pieces.push_back({{cx + d.x - w / 2, cy + d.y - h / 2, w, h}, {sx.from, sy.from, sx.size, sy.size}});
    }
  return pieces;
}

}  // namespace playroom::render
