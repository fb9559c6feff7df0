// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Procedural pictures ("shape:NAME"): antialiased coverage masks made on the CPU, so the
// renderer can turn them into white textures that the fill and tint colors multiply.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace playroom::render {

enum class Shape { Rect, Rounded, Circle, Star, Heart, Ring, Glow };

std::optional<Shape> shapeFromName(std::string_view name);

// Rounded corners must stay round when the rect is stretched, so that shape is made at
// the size it is drawn; the others are made once, square, and scaled.
bool shapeMadePerSize(Shape s);

// Coverage (0 = outside, 255 = inside) of the shape in a w x h grid, row by row from
// the top. Edges are antialiased over about one pixel. cornerPx is the corner radius of
// Rounded; Glow is a soft radial falloff used for the sun's halo and clouds.
std::vector<uint8_t> shapeCoverage(Shape s, int w, int h, float cornerPx = 0);

}  // namespace playroom::render
