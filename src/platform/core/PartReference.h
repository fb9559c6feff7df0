// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How scene data and the dump write a reference to an object or to one of its parts:
//   "Car/Body"                the object (or its first part of the kind the field holds)
//   "Car/Body#wheelJoint"     the same, naming the kind
//   "Car/Body#wheelJoint[1]"  its second wheel joint, in the order the scene data lists them
// Object names may not contain "#", so the text after it always names a part.
#include <cstddef>
#include <string>
#include <string_view>

namespace playroom {

class GameObject;

struct PartReference {
  std::string path;
  std::string part;  // empty when the text names no kind
  size_t index = 0;

  // Splits the text; returns why it is malformed, or an empty text.
  static std::string parse(std::string_view text, PartReference& out);
  // The text for a field's value: the bare path for the first part of its kind, so that
  // single-part objects read as plain paths.
  static std::string format(const GameObject& o, const char* partName, size_t index);
};

}  // namespace playroom
