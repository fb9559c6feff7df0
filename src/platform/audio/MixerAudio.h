// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound through SDL_mixer, opened with the device on open() or the first sound. A
// machine without a device stays silent and nothing fails.
// Each clip file is read once and kept.
#include <map>
#include <string>

#include "platform/services/AudioDevice.h"

struct Mix_Chunk;

namespace playroom {

class MixerAudio final : public AudioDevice {
 public:
  static constexpr int kChannels = 16;

  MixerAudio() = default;
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // True when a device is open (tried once).
  bool open();
  bool isOpen() const { return open_; }
  void play(const std::string& clipFile, float volume) override;

 private:
  bool tried_ = false, open_ = false, startedAudio_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: the file could not be read
};

}  // namespace playroom
