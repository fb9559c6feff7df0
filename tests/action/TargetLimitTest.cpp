// SPDX-License-Identifier: GPL-3.0-or-later
// A UFO or an alien ends its game on reaching the left limit, compared exactly, and
// only once.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

struct LimitCase {
  const char* name;
  const char* mover;    // UfoMovement or ZombiesController
  const char* tag;
  const char* spawner;  // UFO_Generation or ZombiesGenerator
  float x;              // where the standing target is
  bool ends;
};

// A standing target (speed 0) at x, a second one far right, the spawner and its panel.
std::string limitScene(const LimitCase& c) {
  std::string target = std::string(R"({"name": "T", "tag": ")") + c.tag + R"(", "scripts": {")" + c.mover +
                       R"(": {"speed": 0}}, "pos": [)";
  std::string extra = std::string(c.spawner) == "ZombiesGenerator"
                          ? R"(, {"name": "Player", "scripts": {"PlayerController": {"gunFlash": "Player"}}, "animator": {}})"
                          : "";
  return R"({"objects": [)" + target + std::to_string(c.x) + R"(, 0]}, )" + target + R"(5, 0]}, {"name": "Panel", "active": false},
    {"name": "Spawner", "scripts": {")" + c.spawner + R"(": {"gameoverPanel": "Panel", "startTheGame": true}}})" + extra + "]}";
}

class TargetLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TargetLimit, EndsTheGameExactlyAtTheLimit) {
  const LimitCase& c = GetParam();
  TinyScene t({limitScene(c)});
  t.frames(3);
  Scene& scene = *t.engine().scene();
  EXPECT_EQ(t.object("Panel").activeSelf(), c.ends);
  EXPECT_EQ(scene.findActiveWithTag(c.tag).empty(), c.ends);  // both targets go at once
  int ads = 0;
  for (const auto& e : t.engine().events().all()) ads += e.type == "interstitial";
  EXPECT_EQ(ads, c.ends ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetLimit,
    ::testing::Values(LimitCase{"UfoAtMinus12", "UfoMovement", "UFO_Tag", "UFO_Generation", -12.0f, true},
                      LimitCase{"UfoJustRightOfMinus12", "UfoMovement", "UFO_Tag", "UFO_Generation", -11.999f, false},
                      LimitCase{"UfoPastMinus12", "UfoMovement", "UFO_Tag", "UFO_Generation", -30.0f, true},
                      LimitCase{"AlienAtMinus10", "ZombiesController", "Zombies", "ZombiesGenerator", -10.0f, true},
                      LimitCase{"AlienJustRightOfMinus10", "ZombiesController", "Zombies", "ZombiesGenerator", -9.999f, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playroom::testing
