// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for playing the coloring book (scene 14) through the script interface: where
// each region of a picture is (its tap point, from the picture's SVG file, placed the
// way the region object draws the canvas) and what color its sprite has now.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/base/Math.h"
#include "support/ScenePlay.h"

namespace playroom::testing::coloring {

constexpr int kScene = 14;
// The book's pictures in the menu's order (button i opens level i).
extern const std::vector<std::string> kLevels;
extern const std::vector<std::string> kShapes;

struct Region {
  GameObject* object;
  Vec2 tap;  // world point well inside the part of the region that is seen
};

// Every paintable region under the object (a level or a shape), with its tap point.
std::vector<Region> regionsOf(GameObject& picture);

// Script lines: a tap (press and release) at a world point, and a press, a move and a
// release from one point to another.
std::string tapAt(Vec2 p);
std::string dragFrom(Vec2 from, Vec2 to);

Color spriteColor(ScenePlay& play, const std::string& path);
GameObject& object(ScenePlay& play, const std::string& path);

}  // namespace playroom::testing::coloring
