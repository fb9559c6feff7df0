// SPDX-License-Identifier: GPL-3.0-or-later
// Sound, pictures and letters through SDL_mixer, SDL_image and SDL_ttf, as the game
// calls them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/MixerAudio.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/TextureCache.h"

namespace playroom {
namespace {

TEST(MediaLibraries, ASoundPlaysOnAFreeChannelAtItsVolume) {
  // SDL's dummy driver: a device with no speaker, on any machine. Set here too, for a
  // run of the test binary by hand, outside ctest.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  ASSERT_TRUE(audio.open());
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.play(PLAYROOM_GENERATED_DIR "/sounds/effects/cheer.ogg", 0.5f);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  // A clip that cannot be read plays nothing and stops nothing.
  audio.play(PLAYROOM_GENERATED_DIR "/sounds/effects/no-such-clip.ogg", 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(MediaLibraries, APictureIsWrittenReadAndRasterised) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> dot(
      SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  ASSERT_TRUE(dot);
  SDL_FillRect(dot.get(), nullptr, SDL_MapRGBA(dot->format, 200, 40, 10, 255));
  std::filesystem::path png = std::filesystem::temp_directory_path() / "playroom_runtime_libraries.png";
  std::string why;
  ASSERT_TRUE(render::savePng(dot.get(), png, &why)) << why;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> back(render::loadImage(png, &why), SDL_FreeSurface);
  std::filesystem::remove(png);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->w, 3);
  EXPECT_EQ(back->h, 2);
  Uint8 r, g, b;
  SDL_LockSurface(back.get());
  SDL_GetRGB(*static_cast<Uint32*>(back->pixels), back->format, &r, &g, &b);
  SDL_UnlockSurface(back.get());
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 40);
  EXPECT_EQ(b, 10);

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> svg(
      render::rasteriseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1"><rect width="2" height="1" fill="#00ff00"/></svg>)",
                           40, 40, &why),
      SDL_FreeSurface);
  ASSERT_TRUE(svg) << why;
  EXPECT_EQ(svg->w, 40);
  EXPECT_EQ(svg->h, 20);  // its proportions kept
}

TEST(MediaLibraries, LettersAreDrawnAndResized) {
  render::FontFiles fonts = render::FontFiles::standard();
  EXPECT_EQ(fonts.problem(), "");
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(fonts.bold.c_str(), 40);
  ASSERT_NE(font, nullptr);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> word(
      TTF_RenderUTF8_Blended(font, "cat", SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  ASSERT_TRUE(word);
  EXPECT_GT(word->w, 40);  // three letters of 40 points
  ASSERT_EQ(TTF_SetFontSize(font, 80), 0);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> bigger(
      TTF_RenderUTF8_Blended(font, "cat", SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  ASSERT_TRUE(bigger);
  EXPECT_GT(bigger->w, word->w * 3 / 2);
  EXPECT_GT(bigger->h, word->h * 3 / 2);
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
}  // namespace playroom
