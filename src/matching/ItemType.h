// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace playroom {

// The two kinds of matching piece: one the child drags, and the place it fits.
enum class ItemType : int32_t { SOURCE = 0, DESTINATION = 1 };

}  // namespace playroom
