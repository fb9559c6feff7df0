// SPDX-License-Identifier: GPL-3.0-or-later
// playroom_monkey [--seed S] [--events N] [--scene K]... [--render-every M] [--data DIR]
// Random input for every scene (or the given ones), N events each. Prints the figures;
// on a failure prints the seed to replay it with, and exits 1. A crash or a sanitizer
// report ends the process at once; the seed is printed first, so it is never lost.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Monkey.h"

using namespace playroom::monkey;

int main(int argc, char** argv) {
  MonkeyConfig config;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") config.seed = std::strtoull(value(), nullptr, 10);
    else if (a == "--events") config.eventsPerScene = std::strtol(value(), nullptr, 10);
    else if (a == "--scene") config.scenes.push_back(std::atoi(value()));
    else if (a == "--render-every") config.renderEvery = std::strtol(value(), nullptr, 10);
    else if (a == "--data") config.dataDir = value();
    else {
      std::fprintf(stderr, "usage: playroom_monkey [--seed S] [--events N] [--scene K]... [--render-every M] [--data DIR]\n");
      return 2;
    }
  }
  config.progressEvery = 100000;
  config.progress = [](const MonkeyReport& r) {
    std::printf("monkey: %ld events, %ld frames so far\n", r.events, r.frames);
    std::fflush(stdout);
  };
  // Printed before the share is played, so a crash still says what replays it.
  config.sceneStarted = [&](int scene) {
    std::printf("monkey: scene %d (replay alone: --seed %llu --scene %d)\n", scene, static_cast<unsigned long long>(config.seed), scene);
    std::fflush(stdout);
  };
  std::printf("monkey: seed %llu, %ld events per scene\n", static_cast<unsigned long long>(config.seed), config.eventsPerScene);
  std::fflush(stdout);
  MonkeyReport r = runMonkey(config);
  std::printf("monkey: %ld events, %ld frames, %ld scene loads, %ld quits, %ld returns, %ld offscreen frames\n", r.events,
              r.frames, r.sceneLoads, r.quits, r.returns, r.renders);
  for (auto [scene, n] : r.eventsInScene) std::printf("  scene %2d: %ld events\n", scene, n);
  for (auto [scene, heap] : r.heap)
    std::printf("  heap while playing from scene %2d: %zu bytes after warm-up, %zu late\n", scene, heap.warm, heap.late);
  if (!r.failure.empty()) {
    std::string scene = r.failedScene >= 0 ? " --scene " + std::to_string(r.failedScene) : "";
    std::printf("monkey: FAILED: %s (replay: playroom_monkey --seed %llu --events %ld%s)\n", r.failure.c_str(),
                static_cast<unsigned long long>(config.seed), config.eventsPerScene, scene.c_str());
    return 1;
  }
  return 0;
}
