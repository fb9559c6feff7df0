// SPDX-License-Identifier: GPL-3.0-or-later
// The shooters' spawn waits as scene data: a range that could flood the pools is
// refused at load with its place, a sound one is taken as written.
#include <gtest/gtest.h>

#include <string>

#include "action/shooter/TargetSpawner.h"
#include "platform/scene/SceneError.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

struct WaitData {
  const char* spawner;  // UFO_Generation or ZombiesGenerator
  const char* fields;
  const char* fault;  // empty: it loads
};

TEST(SpawnWaitData, IsCheckedAtLoad) {
  for (const WaitData& c : {
           WaitData{"UFO_Generation", R"("spawnWaitMin": 0)", "scripts.UFO_Generation.spawnWaitMin: must be above 0"},
           WaitData{"ZombiesGenerator", R"("spawnWaitMin": -1, "spawnWaitMax": 2)", "spawnWaitMin: must be above 0"},
           // Only the maximum given: below the game's own minimum of 1.5.
           WaitData{"ZombiesGenerator", R"("spawnWaitMax": 1)", "spawnWaitMax: must not be below spawnWaitMin"},
           WaitData{"UFO_Generation", R"("spawnWaitMin": 3, "spawnWaitMax": 2.5)", "spawnWaitMax: must not be below spawnWaitMin"},
           WaitData{"UFO_Generation", R"("spawnWaitMin": 0.5, "spawnWaitMax": 0.5)", ""},
       }) {
    SCOPED_TRACE(std::string(c.spawner) + " " + c.fields);
    std::string scene = std::string(R"({"objects": [{"name": "S", "scripts": {")") + c.spawner + R"(": {)" + c.fields + "}}}]}";
    try {
      TinyScene t({scene});
      if (*c.fault) {
        ADD_FAILURE() << "loaded";
        continue;
      }
      auto* s = t.object("S").get<TargetSpawner>();
      ASSERT_TRUE(s);
      EXPECT_EQ(s->spawnWaitMin, 0.5f);
      EXPECT_EQ(s->spawnWaitMax, 0.5f);
    } catch (const SceneError& e) {
      ASSERT_NE(*c.fault, '\0') << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace playroom::testing
