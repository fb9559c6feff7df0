#pragma once
// A sound attached to an object. play() records the event and hands the clip to the
// audio device, if one is open; a run without audio stays silent.
#include <string>

#include "platform/core/Component.h"

namespace playroom {

class SoundSource : public ComponentBase<SoundSource> {
 public:
  static constexpr const char* kPartName = "sound";
  std::string clip;  // path under the sounds folders, e.g. "letters/a.wav"
  float volume = 1;
  void play();
  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
