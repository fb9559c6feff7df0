// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child with no plan: seeded random input for every scene, headless. Taps and drags
// anywhere and on every button, held presses, several fingers, typed text of every
// kind, held keys, lost focus, long frames, offscreen frames at odd window sizes, and
// scene changes through the games' own controls. Each scene's share stays in that scene:
// home, restart and play-again are pressed rarely, and a scene that was left (home, a
// quit, a load of another scene) is loaded again at once. Each share has a seed of its
// own, made from the run's seed and the scene's number, so one scene's share replays
// alone (--scene K) exactly as within the whole run.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace playroom::monkey {

struct MonkeyConfig {
  uint64_t seed = 1;
  long eventsPerScene = 10000;
  std::vector<int> scenes;    // empty: every scene in the data folder
  long renderEvery = 5000;    // an offscreen frame at a random size every so many events (0: never)
  std::string dataDir = PLAYROOM_DATA_DIR;
  long progressEvery = 0;                              // calls progress every so many events
  std::function<void(const struct MonkeyReport&)> progress;
  std::function<void(int scene)> sceneStarted;  // before each scene's share, if set
};

struct MonkeyReport {
  long events = 0, frames = 0, sceneLoads = 0, quits = 0, renders = 0;
  long returns = 0;  // times the scene under test was left and loaded again
  std::map<int, long> eventsInScene;  // by the scene active when the event came
  // Heap in use (bytes) while each scene's share of the run is played: the highest in
  // its first fifth (the warm-up) and in its last quarter. Growth between them is a leak.
  struct Heap {
    size_t warm = 0, late = 0;
  };
  std::map<int, Heap> heap;  // by the scene the share started in
  std::string failure;  // empty when all went well
  int failedScene = -1;  // the scene whose share was being played when it failed
};

MonkeyReport runMonkey(const MonkeyConfig& config);

// Heap bytes in use now (the sanitizer's count under AddressSanitizer).
size_t heapInUse();

}  // namespace playroom::monkey
