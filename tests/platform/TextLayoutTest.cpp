// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of every shipped scene, sized with the renderer's own fonts (TextureCache
// at the 1280x800 frame), fits the button or image it sits on and stays inside the
// frame. Shown and hidden labels alike: every panel and word shows at some point.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/base/ScreenSpace.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/render/TextureCache.h"
#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

constexpr int kScenes = 16;

class TextLayout : public ::testing::TestWithParam<int> {};

TEST_P(TextLayout, EveryTextFitsItsBoxAndTheFrame) {
  ScenePlay play(GetParam());
  const Scene& scene = *play.engine().scene();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer);
  {
    render::TextureCache cache(renderer, play.engine().assets());
    const Camera* cam = scene.mainCamera();
    float ortho = cam ? cam->orthographicSize : kDefaultOrthographicSize;
    Vec3 camAt = cam ? cam->gameObject().position() : Vec3{0, 0, 0};
    std::ostringstream faults;
    int measured = 0;
    scene.forEach([&](const GameObject& o) {
      const TextLabel* label = o.part<TextLabel>();
      if (!label || label->text.empty() || label->size <= 0) return;
      bool ui = onCanvas(o);
      float ppu = ui ? kPixelsPerUIUnit : pixelsPerWorldUnit(ortho);
      float emPx = label->size * ppu;
      // Measured as SceneRenderer::drawText does at scale 1.
      float w = 0;
      if (label->emoji) {
        float h = emPx * 1.17f;
        render::Tex t = cache.emoji(label->text, static_cast<int>(std::lround(h)));
        if (t) w = h * t.w / std::max(t.h, 1);
      } else {
        render::Tex t = cache.text(label->text, static_cast<int>(std::lround(emPx)), label->bold, label->color);
        if (t) w = static_cast<float>(t.w);
      }
      if (w <= 0) {
        faults << o.path() << ": \"" << label->text << "\" cannot be measured\n";
        return;
      }
      // Its box: its own button or image (the renderer shrinks a long text to it), else
      // the nearest image it stands on (a panel's card).
      float boxW = 0;
      const GameObject* boxOwner = &o;
      if (const Button* b = o.part<Button>()) boxW = b->size.x * ppu;
      else if (const UIImage* img = o.part<UIImage>()) boxW = img->picture.size.x * ppu;
      bool own = boxW > 0;
      for (const GameObject* a = o.parent(); !own && a && boxW == 0; a = a->parent())
        if (const UIImage* img = a->part<UIImage>()) boxW = img->picture.size.x * ppu, boxOwner = a;
      float drawn = own ? std::min(w, boxW * 0.94f) : w;
      Vec3 p = o.position();
      auto screenX = [&](float x) { return kFrameWidth / 2.0f + (ui ? x : x - camAt.x) * ppu; };
      float cx = screenX(p.x);
      ++measured;
      if (boxW > 0) {
        float bx = screenX(boxOwner->position().x);
        if (w > boxW || std::fabs(cx - bx) + drawn / 2 > boxW / 2 + 0.5f)
          faults << o.path() << ": \"" << label->text << "\" is " << w << " px wide at x " << cx << ", over its "
                 << boxW << " px box " << boxOwner->path() << " at x " << bx << "\n";
      }
      if (cx - drawn / 2 < -0.5f || cx + drawn / 2 > kFrameWidth + 0.5f)
        faults << o.path() << ": \"" << label->text << "\" spans x " << cx - drawn / 2 << " to " << cx + drawn / 2
               << ", outside the " << kFrameWidth << " px frame\n";
    });
    EXPECT_EQ(faults.str(), "");
    EXPECT_GT(measured, 0) << "every scene has texts";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, TextLayout, ::testing::Range(0, kScenes));

}  // namespace
}  // namespace playroom::testing
