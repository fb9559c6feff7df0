// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where sounds go. A run without an audio device uses the silent one.
#include <string>

namespace playroom {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // clipFile is an absolute file path that the asset resolver has checked.
  virtual void play(const std::string& clipFile, float volume) = 0;
};

class SilentAudio final : public AudioDevice {
 public:
  void play(const std::string&, float) override {}
};

}  // namespace playroom
