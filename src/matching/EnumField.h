// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scene data and the dump see an enumeration field as its 32-bit whole number, the way
// it is stored; out-of-range numbers stay as they are (the scripts say what they mean).
#include <cstdint>
#include <type_traits>

#include "platform/core/Fields.h"

namespace playroom {

template <class E>
void enumField(FieldVisitor& f, const char* name, E& e) {
  static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>);
  int v = static_cast<int>(e);
  f(name, v);
  e = static_cast<E>(v);
}

}  // namespace playroom
