// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in parts by the key scene data gives them ("sprite", "wheelJoint"...), in
// the order the loader attaches them to an object. A new part is one line here; its
// fields come from its own listing (fields()), which the loader, the dump and copies use.
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace playroom {

struct PartKind {
  const char* name;
  std::unique_ptr<Component> (*make)();
};

const std::vector<PartKind>& builtInParts();

}  // namespace playroom
