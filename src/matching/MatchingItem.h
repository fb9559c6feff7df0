// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data of one matching piece (tag "MatchingItem", with a 2D collider): a SOURCE
// piece fits the DESTINATION piece with the same id. The games set `connected` on both
// pieces of a match; nothing clears it.
#include <cstdint>

#include "matching/EnumField.h"
#include "matching/ItemType.h"
#include "platform/core/Behaviour.h"

namespace playroom {

class MatchingItem : public Script<MatchingItem> {
 public:
  PLAYROOM_SCRIPT(MatchingItem);

  int32_t id = 0;
  bool connected = false;
  ItemType itemType = ItemType::SOURCE;

  void fields(FieldVisitor& f) override {
    f("id", id);
    f("connected", connected);
    enumField(f, "itemType", itemType);
  }
};

}  // namespace playroom
