// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/SayAgain.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/Button.h"
#include "platform/parts/SoundSource.h"

namespace playroom {

// Hooks a button to a scan of the scene-supplied list, where order is priority.
void SayAgain::fields(FieldVisitor& f) {
  f("lines", lines);
}

void SayAgain::start() {
  need(gameObject().get<Button>(), "say-again button").addListener(*this, [this] { SayAgainFun(); });
}

void SayAgain::SayAgainFun() {
  for (GameObject* line : lines) {
    if (!line || !line->activeInScene()) continue;
    // An active line without a sound part is passed over and the scan goes on to the next.
    if (SoundSource* s = line->get<SoundSource>()) {
      s->play();
      return;
    }
  }
}

}  // namespace playroom
