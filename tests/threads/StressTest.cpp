// SPDX-License-Identifier: GPL-3.0-or-later
// Every thread of the program at work at once, for ThreadSanitizer (the test command's
// build/tsan pass) and the sanitizer builds: the menu's frames drawn while the pointer
// goes from game button to game button and each game is built ahead, its backdrop and
// pieces made on workers, then tapped, its pieces made in shares and its frames drawn,
// with the check of every scene running beside it all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/AllScripts.h"
#include "app/BackgroundSceneCheck.h"
#include "app/ScenePrefetcher.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/services/Input.h"
#include "platform/engine/UISystem.h"

namespace playroom {
namespace {

TEST(ThreadStress, FramesDrawnWhileScenesAreBuiltAheadAndBackdropsPainted) {
  ScriptRegistry registry;
  registerAllScripts(registry);
  RecordingAdsClient ads;
  SilentAudio audio;
  EngineConfig config{PLAYROOM_DATA_DIR, PLAYROOM_GENERATED_DIR, 1};
  Engine game(registry, config, ads, audio);
  game.events().enabled = false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  {
    render::SceneRenderer window(sdl, game.assets());
    BackgroundSceneCheck check(registry, config);
    ScenePrefetcher prefetcher(registry, config);
    game.onLoadBegins = [&](int scene) { prefetcher.loadBegins(game, scene, window); };
    game.loadSceneNow(0);
    constexpr double dt = 1.0 / 60;
    bool checked = false;
    auto frame = [&] {
      game.frame(dt);
      prefetcher.afterFrame(game, 1280, 800);
      window.drawScene(game.scene(), nullptr);
      if (!checked) checked = check.poll();
    };
    for (int g = 1; g <= 15; ++g) {
      SCOPED_TRACE("game " + std::to_string(g));
      const GameObject* button = game.scene()->find("Games/Game" + std::to_string(g));
      ASSERT_NE(button, nullptr);
      Vec2 at = UISystem::uiToScreen({button->position().x, button->position().y});
      // The pointer comes onto the button and moves on it; frames go on meanwhile.
      for (float dx : {0.0f, 4.0f}) {
        game.input().queuePointer({PointerEvent::Move, {at.x + dx, at.y}});
        frame();
      }
      int frames = 0;
      for (; frames < 100000 && prefetcher.heldScene() != g; ++frames) frame();
      EXPECT_EQ(prefetcher.heldScene(), g) << "built ahead within " << frames << " frames";
      game.requestLoad(g);
      game.frame(dt);
      ASSERT_EQ(game.activeSceneNumber(), g);
      window.prepareShared(*game.scene(), false, render::SceneRenderer::defaultShares());
      for (int i = 0; i < 3; ++i) frame();
      game.requestLoad(0);
      frame();
    }
    check.wait();
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace playroom
