// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry of textures drawn turned, wrapped or cut: pure arithmetic on screen
// rectangles (y down, angles clockwise as SDL turns copies), kept apart from drawing.
#include <SDL.h>

#include <vector>

#include "platform/base/Math.h"

namespace playroom::render {

// Turns a turn of deg degrees clockwise on a y-down screen into a rotation.
struct ScreenTurn {
  float cos = 1, sin = 0;
  explicit ScreenTurn(float deg);
  SDL_FPoint apply(float dx, float dy) const { return {dx * cos - dy * sin, dx * sin + dy * cos}; }
};

// Part of a texture (uv: left, top, width and height as fractions of it) at dst.
struct TexturePiece {
  SDL_FRect dst;
  SDL_FRect uv;
};

// A repeating texture drawn at dst, turned by deg about dst's center and mirrored by
// flip (SDL_RendererFlip bits), starting scroll of the way into it (each in [0, 1)) and
// wrapping around: up to two pieces across and two down, each with dst as it is drawn
// turned by deg about its own center, whose edges meet exactly.
std::vector<TexturePiece> scrolledPieces(SDL_FRect dst, float deg, int flip, Vec2 scroll);

}  // namespace playroom::render
