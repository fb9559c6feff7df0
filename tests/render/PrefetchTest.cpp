// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of a frame made ahead, without a renderer: they must draw the very frame the
// renderer would have drawn by itself, and nothing must be made twice.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/ads/HouseAdsClient.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Camera.h"
#include "platform/parts/TextLabel.h"
#include "platform/render/ComposedFrame.h"
#include "platform/render/SceneRenderer.h"

namespace playroom::render {
namespace {

using playroom::testing::sprite;
using playroom::testing::TestWorld;

// A camera with a backdrop, a panel, a label and an object switched off.
void smallScene(Scene& s) {
  GameObject& cam = s.create("Main Camera");
  cam.setLocalPosition({0, 0, -10});
  cam.add<Camera>();
  Backdrop& b = cam.add<Backdrop>();
  b.hills.push_back({{0.4f, 0.8f, 0.3f, 1}, -2, 0.5f, 7, 1});
  sprite(s, "Panel", "shape:rounded", {0, 1, 0}, {6, 2}, {1, 1, 1, 0.9f});
  GameObject& word = sprite(s, "Word", "glyph:A", {-3, -2, 0}, {2, 2}, {0.2f, 0.2f, 0.3f, 1});
  word.add<TextLabel>().text = "cat";
  sprite(s, "Hidden", "shape:circle", {3, -2, 0}, {1, 1}, {1, 0, 0, 1}).setActive(false);
}

// One software renderer drawing into its own surface.
struct Output {
  explicit Output(Uint32 format = SDL_PIXELFORMAT_RGBA32) : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, format)) {}
  SDL_Surface* surface;
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Output() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  std::vector<uint8_t> pixels() const {
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    return {p, p + static_cast<size_t>(surface->pitch) * surface->h};
  }
};

TEST(PreparedPieces, DrawTheSameFrameAndNoneIsMadeAgain) {
  TestWorld w("prepared");
  smallScene(*w.scene);
  Output alone, helped;
  ASSERT_TRUE(alone.sdl && helped.sdl);
  std::vector<uint8_t> expected;
  size_t piecesDrawn = 0;
  {
    SceneRenderer r(alone.sdl, w.engine->assets());
    ASSERT_TRUE(r.drawScene(w.scene.get(), nullptr));
    expected = alone.pixels();
    piecesDrawn = r.textures().pieceCount();
  }
  SceneRenderer maker(nullptr, w.engine->assets());
  maker.prepareBuilt(*w.scene);
  // What the frame draws, and nothing of the object switched off.
  EXPECT_EQ(maker.textures().pieceCount(), piecesDrawn);

  SceneRenderer r(helped.sdl, w.engine->assets());
  r.adoptPrepared(maker);
  EXPECT_EQ(r.textures().pieceCount(), piecesDrawn);
  EXPECT_EQ(r.backdropCount(), 1u);
  EXPECT_EQ(maker.textures().pieceCount(), 0u) << "the surfaces moved over";
  EXPECT_EQ(maker.backdropCount(), 0u);
  ASSERT_TRUE(r.drawScene(w.scene.get(), nullptr));
  EXPECT_EQ(r.textures().pieceCount(), piecesDrawn) << "a piece was made again";
  EXPECT_TRUE(helped.pixels() == expected) << "the adopted pieces draw another frame";
}

TEST(PreparedPieces, AMakerHandsOverOnlyWhatIsNew) {
  TestWorld w("handover");
  smallScene(*w.scene);
  SceneRenderer maker(nullptr, w.engine->assets());
  struct Step {
    const char* what;
    const char* addedPicture;  // drawn from this step on (null: nothing new)
    bool someHandedOver;
  };
  const Step steps[] = {{"the first scene, backdrop and all", nullptr, true},
                        {"the same scene again", nullptr, false},
                        {"a scene with one picture more", "shape:circle", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.addedPicture) sprite(*w.scene, "More", s.addedPicture, {5, 3, 0}, {1, 1}, {1, 1, 1, 1});
    maker.prepareBuilt(*w.scene);
    SceneRenderer parcel(nullptr, w.engine->assets());
    parcel.adoptPrepared(maker, true);
    size_t given = parcel.textures().pieceCount() + parcel.backdropCount();
    EXPECT_EQ(given > 0, s.someHandedOver);
    if (s.addedPicture) EXPECT_EQ(given, 1u);
  }
}

TEST(PreparedPieces, ATargetKeepsWhatItHas) {
  TestWorld w("keeps");
  smallScene(*w.scene);
  Output out;
  SceneRenderer r(out.sdl, w.engine->assets());
  r.drawScene(w.scene.get(), nullptr);
  size_t had = r.textures().pieceCount();
  SceneRenderer maker(nullptr, w.engine->assets());
  maker.prepareBuilt(*w.scene);
  r.adoptPrepared(maker);
  EXPECT_EQ(r.textures().pieceCount(), had);
  EXPECT_EQ(maker.textures().pieceCount(), 0u) << "the copies it did not need are dropped";
}

TEST(PreparedPieces, ABackdropPaintedAheadDrawsAsIfPaintedInTheFrame) {
  TestWorld w("ahead");
  smallScene(*w.scene);
  Output alone, ahead;
  std::vector<uint8_t> expected;
  {
    SceneRenderer r(alone.sdl, w.engine->assets());
    r.drawScene(w.scene.get(), nullptr);
    expected = alone.pixels();
  }
  SceneRenderer r(ahead.sdl, w.engine->assets());
  const Backdrop& look = *w.scene->find("Main Camera")->part<Backdrop>();
  r.paintAhead(look);
  r.paintAhead(look);  // a look kept is not painted again
  EXPECT_EQ(r.backdropCount(), 1u);
  ASSERT_TRUE(r.drawScene(w.scene.get(), nullptr));
  EXPECT_EQ(r.backdropCount(), 1u) << "painted again in the frame";
  EXPECT_TRUE(ahead.pixels() == expected);
}

// Shared out to threads with the ads shown (the banner), every piece of the frame is
// made, the ads' among them, once: drawing the frame with its ads makes none.
TEST(PreparedPieces, SharedOutWithTheAdsMakeEveryPieceOfTheFrame) {
  TestWorld w("shared-ads");
  smallScene(*w.scene);
  HouseAdsClient ads(HouseAdsClient::defaultPromos(), {0, 0});
  ads.sceneLoaded(0);
  Output out;
  ASSERT_TRUE(out.sdl);
  size_t piecesDrawn = 0;
  {
    SceneRenderer alone(out.sdl, w.engine->assets());
    ASSERT_TRUE(alone.drawScene(w.scene.get(), &ads));
    piecesDrawn = alone.textures().pieceCount();
  }
  for (int shares : {1, 3}) {
    SCOPED_TRACE(std::to_string(shares) + " shares");
    SceneRenderer maker(nullptr, w.engine->assets());
    maker.setPrepareSize(1280, 800);
    maker.prepareShared(*w.scene, true, shares, &ads);
    EXPECT_EQ(maker.textures().pieceCount(), piecesDrawn);
    maker.drawScene(w.scene.get(), &ads);
    EXPECT_EQ(maker.textures().pieceCount(), piecesDrawn) << "a piece of the ads was left to the draw";
  }
}

// A first frame drawn ahead, into a surface of its own and copied into the window's, or
// straight into the window's surface when it is offered in time: it must be the frame
// the window draws (the backdrop copied straight in, the rest by the renderer), and the
// renderer that drew it must be left with every piece as a surface (the backdrop among
// them, and what the frame still lacked), so that, attached to the window's renderer, it
// draws that frame without making any again.
TEST(ComposedFrame, ShowsTheFrameTheWindowWouldDrawAndKeepsEveryPiece) {
  for (bool offered : {false, true}) {
    SCOPED_TRACE(offered ? "into the window's surface" : "into a surface of its own");
    TestWorld w("composed");
    smallScene(*w.scene);
    // The window's surface: the format a window surface has on a 24-bit X screen.
    Output alone(SDL_PIXELFORMAT_RGB888), window(SDL_PIXELFORMAT_RGB888), other(SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(alone.sdl && window.sdl && other.sdl);
    SceneRenderer maker(nullptr, w.engine->assets());
    maker.prepareBuilt(*w.scene);
    size_t prepared = maker.textures().pieceCount();
    // What the scene's scripts show as it starts is made as the frame is drawn.
    sprite(*w.scene, "Shown at start", "shape:circle", {3, 2, 0}, {1, 1}, {0, 0, 1, 1});
    std::vector<uint8_t> expected;
    {
      SceneRenderer r(alone.sdl, w.engine->assets());
      ASSERT_TRUE(r.drawScene(w.scene.get(), nullptr));
      expected = alone.pixels();
    }
    ComposedFrame frame;
    if (offered) frame.offerWindowSurface(window.surface);
    ASSERT_TRUE(frame.compose(maker, 1280, 800, [&] { maker.drawScene(w.scene.get(), nullptr); }));
    EXPECT_EQ(frame.intoWindowSurface(), offered);
    if (!offered) {
      EXPECT_FALSE(frame.copyInto(other.surface)) << "a surface of another format";
      ASSERT_TRUE(frame.copyInto(window.surface));
    }
    EXPECT_TRUE(window.pixels() == expected) << "the frame drawn ahead is another frame";
    frame.release();
    EXPECT_EQ(maker.textures().pieceCount(), prepared + 1);
    EXPECT_EQ(maker.backdropCount(), 1u);
    maker.attachRenderer(window.sdl);
    SDL_FillRect(window.surface, nullptr, 0);
    ASSERT_TRUE(maker.drawScene(w.scene.get(), nullptr));
    EXPECT_EQ(maker.textures().pieceCount(), prepared + 1) << "a piece was made again";
    EXPECT_TRUE(window.pixels() == expected) << "the pieces kept draw another frame";
  }
}

// An offered surface of another size or format is left alone: the frame is drawn into
// a surface of its own, to be copied (or not) as before.
TEST(ComposedFrame, LeavesAnOfferedSurfaceThatDoesNotFit) {
  TestWorld w("composed-unfit");
  smallScene(*w.scene);
  Output wrongFormat(SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 640, 400, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(small && wrongFormat.sdl);
  for (SDL_Surface* unfit : {wrongFormat.surface, small}) {
    SDL_FillRect(unfit, nullptr, 0);
    std::vector<uint8_t> before(static_cast<const uint8_t*>(unfit->pixels),
                                static_cast<const uint8_t*>(unfit->pixels) + static_cast<size_t>(unfit->pitch) * unfit->h);
    SceneRenderer maker(nullptr, w.engine->assets());
    maker.prepareBuilt(*w.scene);
    ComposedFrame frame;
    frame.offerWindowSurface(unfit);
    ASSERT_TRUE(frame.compose(maker, 1280, 800, [&] { maker.drawScene(w.scene.get(), nullptr); }));
    EXPECT_FALSE(frame.intoWindowSurface());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), static_cast<const uint8_t*>(unfit->pixels)));
  }
  SDL_FreeSurface(small);
}

}  // namespace
}  // namespace playroom::render
