// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "say it again" button of every game: a tap replays what the screen asks or shows,
// for a child who cannot read it. `lines` lists, most urgent first, the objects whose
// sound says something (an end panel's message, the current words, the opening
// instruction); a tap plays the first of them that is in play now, so one button follows
// the game from its start panel to its word and to its end.
#include <vector>

#include "platform/core/Behaviour.h"

namespace playroom {

class SayAgain : public Script<SayAgain> {
 public:
  PLAYROOM_SCRIPT(SayAgain);
  std::vector<GameObject*> lines;  // each carries a sound part

  void fields(FieldVisitor& f) override;
  void start() override;  // wires the button on its own object
  void SayAgainFun();     // plays the first line in play; nothing when none is
};

}  // namespace playroom
