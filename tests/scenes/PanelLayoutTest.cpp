// SPDX-License-Identifier: GPL-3.0-or-later
// The start and game-over panels of every game with the on-screen keyboard leave the
// keys free (the game takes letters while they show): no image of a panel overlaps a key;
// and the keyboard's tray holds its keys inside the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/parts/UIImage.h"
#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

struct Box {
  std::string object;
  Vec2 center, size;
  bool overlaps(const Box& o) const {
    return std::fabs(center.x - o.center.x) < (size.x + o.size.x) / 2 && std::fabs(center.y - o.center.y) < (size.y + o.size.y) / 2;
  }
};

void imagesUnder(const GameObject& o, std::vector<Box>& out) {
  if (auto* img = o.part<UIImage>()) {
    Vec3 p = o.position();
    out.push_back({o.path(), {p.x, p.y}, img->picture.size});
  }
  for (const GameObject* c : o.children()) imagesUnder(*c, out);
}

class PanelLayout : public ::testing::TestWithParam<int> {};

TEST_P(PanelLayout, PanelsLeaveTheKeyboardFree) {
  ScenePlay play(GetParam());
  const Scene& scene = *play.engine().scene();
  std::vector<Box> keys;
  if (const GameObject* kb = scene.find("Keyboard"))
    for (const GameObject* k : kb->children())
      if (k->name().rfind("Key_", 0) == 0) imagesUnder(*k, keys);
  ASSERT_EQ(keys.size(), 26u);
  std::vector<Box> panels;
  for (const char* name : {"StartPanel", "GameOverPanel"})
    if (const GameObject* p = scene.find(name)) imagesUnder(*p, panels);
  ASSERT_FALSE(panels.empty());
  for (const Box& p : panels)
    for (const Box& k : keys)
      if (p.overlaps(k)) ADD_FAILURE() << p.object << " covers " << k.object;
  // The tray holds every key and stays inside the frame (its rounded bottom corners in
  // view, not cut off by the bottom edge).
  std::vector<Box> tray;
  imagesUnder(*scene.find("Keyboard"), tray);
  const Box& t = tray.front();
  EXPECT_GE(t.center.y - t.size.y / 2, -5.0f - 1e-4f);
  EXPECT_LE(t.center.x + t.size.x / 2, 8.0f);
  for (const Box& k : keys) {
    EXPECT_GE(k.center.y - k.size.y / 2, t.center.y - t.size.y / 2) << k.object;
    EXPECT_LE(k.center.y + k.size.y / 2, t.center.y + t.size.y / 2) << k.object;
  }
}

// The typing games: the alphabet games, the word games, the shooters and the race.
INSTANTIATE_TEST_SUITE_P(TypingGames, PanelLayout, ::testing::Range(1, 11));

}  // namespace
}  // namespace playroom::testing
