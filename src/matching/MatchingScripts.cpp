// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/MatchingScripts.h"

#include "matching/DragDropMatchingItem.h"
#include "matching/FollowTarget.h"
#include "matching/GameManager13.h"
#include "matching/MatchingItem.h"

namespace playroom {

// Hands the matching games' four script classes to the registry and, for the two game classes,
// binds PlayAgainLevel and CloseButton by name. The names are strings that scene data refers to,
// so renaming a C++ method must leave them unchanged.
void registerMatchingScripts(ScriptRegistry& r) {
  r.add<FollowTarget>();
  r.add<MatchingItem>();

  r.add<DragDropMatchingItem>();
  r.method<DragDropMatchingItem>("PlayAgainLevel", &DragDropMatchingItem::PlayAgainLevel);
  r.method<DragDropMatchingItem>("CloseButton", &DragDropMatchingItem::CloseButton);

  r.add<GameManager13>();
  r.method<GameManager13>("PlayAgainLevel", &GameManager13::PlayAgainLevel);
  r.method<GameManager13>("CloseButton", &GameManager13::CloseButton);
}

}  // namespace playroom
