// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of a run as one line of JSON, for scripted runs, tests and bug reports:
//   {"frame", "time", "scene", "quit", "events": [...], "objects": [...], "settings": {...},
//    "progress": {...}}  (the last two as their files hold them, Profile.h)
// Each object: path, active, inScene, tag, pos [x,y,z], color (sprite or image, or
// null), text (label, or null), scripts {Class: {field: value}}, parts {part: {field:
// value}} (the built-in parts with their settings and run-time state; several parts of
// one kind as a list; a number without bound, such as a joint's default breakTorque, as
// null). Only ever extended.
#include <nlohmann/json.hpp>

namespace playroom {

class Engine;

nlohmann::json dumpState(const Engine& engine);

// A float as the shortest decimal that reads back to it (0.1f prints as 0.1).
double shortestDecimal(float v);
// The same without std::to_chars for floats, which the browser's C++ library lacks.
double shortestDecimalByPrintf(float v);

}  // namespace playroom
