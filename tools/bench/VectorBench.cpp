// SPDX-License-Identifier: GPL-3.0-or-later
// A coloring page of 24 vector regions under a 2.5x zoom: a still frame (every region
// found in the cache) and frames while the zoom changes (each region made again).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Sprite.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"

namespace {
using namespace playroom;

// Times drawing of one scene through SceneRenderer into an in-memory surface. Page writes a
// temporary SVG, then builds an engine and a scene whose sprites each name one path in it. Both
// benchmarks make a Page first and their SceneRenderer second, so the renderer wrapper is
// destroyed before the SDL renderer it draws with.
struct Page {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "playroom-bench-page";
  ScriptRegistry registry;
  RecordingAdsClient ads;
  SilentAudio audio;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Scene> scene;
  Camera* camera = nullptr;
  // Must stay above renderer: members initialize in declaration order, and the renderer is created
  // from this surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

  Page() {
    std::filesystem::create_directories(dir / "art");
    std::ofstream svg(dir / "art" / "page.svg");
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 400">)";
    for (int i = 0; i < 24; ++i) {
      // Six columns by four rows, 100 units apart: i = 7 gives x = 150, y = 150, and the last, i =
      // 23, gives 550, 350, inside the 600 by 400 view box.
      int x = 50 + (i % 6) * 100, y = 50 + (i / 6) * 100;
      svg << "<path id=\"r" << i << "\" d=\"M" << x - 40 << " " << y << " Q" << x << " " << y - 60 << " " << x + 40 << " " << y
          << " Q" << x << " " << y + 60 << " " << x - 40 << " " << y << " Z\"/>";
    }
    svg << "</svg>";
    // Flushes the page to disk before anything can read it.
    svg.close();
    engine = std::make_unique<Engine>(registry, EngineConfig{dir, dir, 1}, ads, audio);
    scene = std::make_unique<Scene>(*engine, 0, "page");
    GameObject& cam = scene->create("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    camera = &cam.add<Camera>();
    camera->orthographicSize = 2;
    for (int i = 0; i < 24; ++i) {
      auto& s = scene->create("R" + std::to_string(i)).add<Sprite>();
      s.picture.image = "region:art/page.svg#r" + std::to_string(i);
      // Same 3:2 shape as the view box.
      s.picture.size = {12, 8};
      s.color = {1, 0.3f + i * 0.02f, 0.2f, 1};
    }
  }
  ~Page() {
    // The scene was built on the engine, so it goes first; likewise the renderer goes before its
    // surface.
    scene.reset();
    engine.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
  }
};

void ZoomedRegionsStill(benchmark::State& state) {
  Page page;
  render::SceneRenderer r(page.renderer, page.engine->assets());
  // Fills the cache outside the timed loop.
  r.drawScene(page.scene.get(), nullptr);
  for (auto _ : state) {
    r.invalidate();  // drawn in full, but every region's textures come from the cache
    r.drawScene(page.scene.get(), nullptr);
  }
}
BENCHMARK(ZoomedRegionsStill)->Unit(benchmark::kMillisecond);

void RegionsWhileZooming(benchmark::State& state) {
  Page page;
  render::SceneRenderer r(page.renderer, page.engine->assets());
  int i = 0;
  for (auto _ : state) {
    // Runs from 2 up to 4.925 in 40 steps, then jumps back to 2.
    page.camera->orthographicSize = 2 + (i++ % 40) * 0.075f;  // a new size every frame
    r.drawScene(page.scene.get(), nullptr);
  }
}
BENCHMARK(RegionsWhileZooming)->Unit(benchmark::kMillisecond);

}  // namespace
