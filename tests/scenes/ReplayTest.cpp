// SPDX-License-Identifier: GPL-3.0-or-later
// Each scene's recorded script played twice in one process gives the same dumps: no
// state survives a run (singletons, caches, generators).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

TEST(Replay, TwoRunsInOneProcessGiveTheSameDumps) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path(PLAYROOM_TEST_DIR) / "determinism")) {
    if (e.path().extension() != ".script") continue;
    std::ifstream in(e.path());
    std::stringstream script;
    script << in.rdbuf();
    int scene = std::stoi(e.path().stem().string());
    // One run after the other: a static `instance` belongs to the scene built last, so
    // two engines that live at once would share it.
    auto play = [&] {
      ScenePlay run(scene, 7);
      EXPECT_EQ(run.run(script.str()), 0) << run.errors;
      return run.dumps;
    };
    std::vector<nlohmann::json> first = play();
    std::vector<nlohmann::json> second = play();
    ASSERT_FALSE(first.empty()) << e.path();
    EXPECT_EQ(first, second) << "scene " << scene;
  }
}

}  // namespace
}  // namespace playroom::testing
