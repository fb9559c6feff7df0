// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run in a real window: its ads client, audio, engine and window, opened with the
// scene's first frame prepared. The desktop loop and the browser's frame callback both
// drive it, one frame at a time.
#include <chrono>
#include <memory>

#include "app/Options.h"
#include "platform/ads/HouseAdsClient.h"
#include "platform/audio/MixerAudio.h"
#include "platform/engine/Engine.h"
#include "platform/base/FrameClock.h"
#include "app/BackgroundSceneCheck.h"
#ifndef __EMSCRIPTEN__
#include "app/ScenePrefetcher.h"
#endif
#include "platform/window/GameWindow.h"

namespace playroom {

class WindowSession {
 public:
  // Loads the start scene and opens the window. On failure says why on stderr, sets
  // exitCode and returns null; throws SceneError for bad scene data.
  static std::unique_ptr<WindowSession> open(const AppOptions& options, const ScriptRegistry& registry,
                                             const EngineConfig& config, int* exitCode);
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // The options' script drives the window; returns the exit code.
  int runScript();
  // One frame of play, timed by the frame clock (or the fixed frame time). False when
  // the game is over: it quit, the window closed, or the first frame was all it wanted.
  bool playFrame();
  // Minimized or hidden: sleeps until the window shows again (desktop only).
  bool hidden() const { return window_.hidden(); }
  bool waitWhileHidden();
  // Nothing new was drawn for a while (kStillAfter frames): the loop may wait for input
  // between frames instead of running them at the full rate.
  static constexpr int kStillAfter = 30;
  bool still() const { return stillFrames_ >= kStillAfter && !options_.fixedDt; }
  const Engine& engine() const { return engine_; }
  Engine& engine() { return engine_; }

 private:
  WindowSession(const AppOptions& options, const ScriptRegistry& registry, const EngineConfig& config);
  // The check of every scene, started once the window is open, runs beside play: each
  // frame looks whether it is over (wait: waits for it), and throws its SceneError.
  void checkScenes(bool wait);
  // Traces an interstitial coming up and each request the pacing dropped.
  void traceAds();
  // After each frame: the prefetcher hears where the pointer is, for the window's output.
  void prefetch();

  AppOptions options_;
  const ScriptRegistry& registry_;
  EngineConfig config_;
  HouseAdsClient houseAds_;
  RecordingAdsClient recording_;
  MixerAudio audio_;
  std::unique_ptr<Profile> profile_;  // before the engine, which uses it to its end
  Engine engine_;
  GameWindow window_;
  std::unique_ptr<BackgroundSceneCheck> check_;
#ifndef __EMSCRIPTEN__  // the page has no threads for it
  std::unique_ptr<ScenePrefetcher> prefetcher_;  // made at the first frame played
#endif
  FrameClock clock_;
  bool first_ = true;
  bool firstShown_ = false;    // the first frame was drawn ahead and shown as the window opened
  uint64_t shownSerial_ = 0;  // the scene of the last frame shown, for the trace
  bool adShown_ = false;       // and the ads seen so far
  size_t droppedSeen_ = 0;
  int stillFrames_ = 0;       // frames in a row that drew nothing new
  long framesDrawn_ = 0;      // frames that drew something, for the trace
  std::chrono::steady_clock::time_point nextFramesTrace_{};
};

// PLAYROOM_STARTUP_TRACE=1 prints when each start-up step ends, for tuning start-up; then
// "scene shown" at each scene's first frame (after "switch: load begins", "switch: scene
// loaded", "switch: first frame played" and "switch: pieces made" for a load in play),
// "interstitial shown", "interstitial closed" and "interstitial dropped" (a request the
// ads' pacing turned down), "build ahead: scene N", "... ready" and "build ahead: let go"
// (ScenePrefetcher), and in play once a second "frames drawn N", the frames that drew
// something since the start (for the cost of one).
void traceStartup(const char* step);
bool tracingStartup();

}  // namespace playroom
