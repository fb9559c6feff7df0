// SPDX-License-Identifier: GPL-3.0-or-later
// Partial redraw against the whole frame: every shipped scene played through its replay
// script, each frame drawn by a renderer that redraws only what changed (kept on its
// surface from frame to frame, as in a window) and compared with the same frame drawn
// whole. At the game's own size, and in a window of another shape, where every copy is
// scaled and the frame is letterboxed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/ads/HouseAdsClient.h"
#include "platform/render/SceneRenderer.h"
#include "platform/script/ScriptedRun.h"
#include "platform/window/GameWindow.h"
#include "support/ScenePlay.h"

namespace playroom {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// A surface with its software renderer and a scene renderer on it. Window surfaces
// are XRGB, as this one.
struct Output {
  SurfacePtr surface;
  RendererPtr sdl;
  std::unique_ptr<render::SceneRenderer> scene;
  Output(int w, int h, const Assets& assets, bool partial)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
        sdl(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {
    scene = std::make_unique<render::SceneRenderer>(sdl.get(), assets);
    scene->setPartialRedraw(partial);
  }
  ~Output() { scene.reset(); }  // its textures go before the renderer
};

// The first pixel where the two differ, as text; empty when they are equal.
std::string firstDifference(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const uint32_t*>(a->pixels) + y * (a->pitch / 4);
    const auto* rb = static_cast<const uint32_t*>(b->pixels) + y * (b->pitch / 4);
    if (std::memcmp(ra, rb, a->w * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if ((ra[x] & 0xffffff) != (rb[x] & 0xffffff)) {
        std::ostringstream s;
        s << "pixel " << x << "," << y << ": " << std::hex << (ra[x] & 0xffffff) << " drawn in part, "
          << (rb[x] & 0xffffff) << " whole";
        return s.str();
      }
  }
  return {};
}

struct Size {
  int w, h;
  int everyNth;  // frames compared: each of the first second, then one in this many
};

class PartialRedraw : public ::testing::TestWithParam<std::tuple<int, Size>> {};

TEST_P(PartialRedraw, EveryReplayFrameEqualsTheWholeFrame) {
  const auto [scene, c] = GetParam();
  {
    testing::ScenePlay play(scene, 7);
    Engine& engine = play.engine();
    Output part(c.w, c.h, engine.assets(), true), whole(c.w, c.h, engine.assets(), false);
    // The house ads over the game, as a window shows them: the banner, and a while
    // into play an interstitial that comes, fades in and is closed.
    HouseAdsClient ads(HouseAdsClient::defaultPromos(), {0, 0});
    ads.sceneLoaded(scene);
    part.scene->setAdsOverlay(&ads);
    whole.scene->setAdsOverlay(&ads);
    long frame = 0, partly = 0, compared = 0;
    std::string difference;
    ScriptedRun run(engine, 1.0 / 60.0, [&] {
      engine.frame(1.0 / 60.0);
      ads.tick(1.0 / 60.0);
      if (frame == 200) {
        ads.sceneRequested(scene);  // asked with a scene change: it comes at once, not held
        ads.requestInterstitial();
      }
      if (frame == 400 && ads.coversGame()) ads.tapWhileCovering(ads.adsView().closeCenter);
      if (!difference.empty()) return;
      part.scene->draw(engine);
      if (!part.scene->damage().empty()) ++partly;
      if (++frame > 60 && frame % c.everyNth != 0) return;
      whole.scene->invalidate();
      whole.scene->draw(engine);
      SDL_RenderFlush(part.sdl.get());
      SDL_RenderFlush(whole.sdl.get());
      ++compared;
      difference = firstDifference(part.surface.get(), whole.surface.get());
      if (!difference.empty()) difference = "frame " + std::to_string(frame) + ": " + difference;
    }, nullptr);
    char name[16];
    std::snprintf(name, sizeof name, "%02d.script", scene);
    std::ostringstream out, err;
    ASSERT_EQ(run.runFile(std::filesystem::path(PLAYROOM_TEST_DIR) / "determinism" / name, out, err), 0) << err.str();
    EXPECT_EQ(difference, "") << compared << " frames compared";
    // Not only whole frames: the partial path was taken. (Scaled, a scene whose moving
    // art spans the frame may well be drawn whole every time.)
    if (c.w == 1280) EXPECT_GT(partly, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartialRedraw,
                         ::testing::Combine(::testing::Range(0, 16), ::testing::Values(Size{1280, 800, 2}, Size{1000, 720, 5})),
                         [](const auto& info) {
                           const Size& s = std::get<1>(info.param);
                           return "scene" + std::to_string(std::get<0>(info.param)) + "_" + std::to_string(s.w) + "x" +
                                  std::to_string(s.h);
                         });

// The window itself, on SDL's dummy video driver (its window surface is memory): UFO
// Words in play, UFOs moving every frame, each frame shown through the window's own
// present (only the changed rectangles reach the surface) against the frame drawn whole.
TEST(PartialRedrawWindow, EachShownFrameEqualsTheWholeFrame) {
  for (auto [w, h] : {std::pair{1280, 800}, std::pair{1600, 800}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    testing::ScenePlay play(6, 7);
    Engine& engine = play.engine();
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.open(WindowOptions{false, w, h, "software"}, engine.assets(), &error)) << error;
    SDL_Surface* shown = SDL_GetWindowSurface(window.sdlWindow());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, w);
    Output whole(w, h, engine.assets(), false);
    long frame = 0, presented = 0;
    std::string difference;
    ScriptedRun run(engine, 1.0 / 60.0, [&] {
      engine.frame(1.0 / 60.0);
      if (window.present(engine)) ++presented;
      if (!difference.empty() || ++frame % 3 != 0) return;
      whole.scene->invalidate();
      whole.scene->draw(engine);
      SDL_RenderFlush(whole.sdl.get());
      difference = firstDifference(shown, whole.surface.get());
      if (!difference.empty()) difference = "frame " + std::to_string(frame) + ": " + difference;
    }, nullptr);
    std::istringstream script("frames 30\nclick StartPanel/StartButton\nwait 4\ntype u\ntype f\nwait 2\n");
    std::ostringstream out, err;
    ASSERT_EQ(run.run(script, out, err), 0) << err.str();
    EXPECT_EQ(difference, "");
    EXPECT_GT(presented, 200);  // the UFOs moved all along
    EXPECT_FALSE(window.sceneRenderer()->damage().empty()) << "the last frame was shown in part";
  }
}

}  // namespace
}  // namespace playroom
