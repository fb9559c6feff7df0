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
    ScenePlay first(scene, 7), second(scene, 7);
    ASSERT_EQ(first.run(script.str()), 0) << first.errors;
    ASSERT_EQ(second.run(script.str()), 0) << second.errors;
    ASSERT_FALSE(first.dumps.empty()) << e.path();
    EXPECT_EQ(first.dumps, second.dumps) << "scene " << scene;
  }
}

}  // namespace
}  // namespace playroom::testing
