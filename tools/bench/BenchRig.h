// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine on a shipped scene, as in interactive play (no event log), for
// the frame benchmarks of every game.
#include "app/AllScripts.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"

namespace playroom::bench {

// Loads the scene and runs its first frame (the starts).
struct Rig {
  ScriptRegistry registry;
  RecordingAdsClient ads;
  SilentAudio audio;
  Engine engine;
  explicit Rig(int scene)
      : registry([] {
          ScriptRegistry r;
          registerAllScripts(r);
          return r;
        }()),
        engine(registry, EngineConfig{PLAYROOM_DATA_DIR, PLAYROOM_GENERATED_DIR, 1}, ads, audio) {
    engine.events().enabled = false;  // as in interactive play
    engine.loadSceneNow(scene);
    engine.frame(1.0 / 60);
  }
};

}  // namespace playroom::bench
