// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound attached to an object. play() records the event and hands the clip to the
// audio device, if one is open; a run without audio stays silent. With playOnEnable it
// also plays each time its object comes into play (a word said as it is shown, a cheer
// with the end panel), so that scene data gives the feedback and no script needs to.
#include <string>

#include "platform/core/Component.h"

namespace playroom {

class SoundSource : public ComponentBase<SoundSource> {
 public:
  static constexpr const char* kPartName = "sound";
  std::string clip;  // path under the sounds folders, e.g. "letters/a.wav"
  float volume = 1;
  bool playOnEnable = false;
  void play();
  void fields(FieldVisitor& v) override;

  bool actsOnPlay() const override { return playOnEnable; }
  void cameIntoPlay() override { play(); }
};

}  // namespace playroom
