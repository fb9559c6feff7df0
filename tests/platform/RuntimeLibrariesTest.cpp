// SPDX-License-Identifier: GPL-3.0-or-later
// Sound, pictures and letters through SDL_mixer, SDL_image and SDL_ttf opened while the
// game runs. This test binary links none of them, so each call below goes through the
// opened one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/MixerAudio.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/TextureCache.h"

namespace playroom {
namespace {

TEST(RuntimeLibraries, ASoundPlaysThroughTheOpenedMixer) {
  // SDL's dummy driver: a device with no speaker, on any machine. Set here too, for a
  // run of the test binary by hand, outside ctest.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  ASSERT_TRUE(audio.open());
  const MixerLibrary* mix = mixerLibrary();
  ASSERT_NE(mix, nullptr);
  EXPECT_EQ(mix->playing(-1), 0);
  audio.play(PLAYROOM_GENERATED_DIR "/sounds/effects/cheer.ogg", 0.5f);
  EXPECT_EQ(mix->playing(-1), 1);
  EXPECT_EQ(mix->volume(0, -1), MIX_MAX_VOLUME / 2);
  // A clip that cannot be read plays nothing and stops nothing.
  audio.play(PLAYROOM_GENERATED_DIR "/sounds/effects/no-such-clip.ogg", 1.0f);
  EXPECT_EQ(mix->playing(-1), 1);
}

TEST(RuntimeLibraries, APictureIsWrittenReadAndRasterisedThroughTheOpenedLibrary) {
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

TEST(RuntimeLibraries, LettersAreDrawnThroughTheOpenedFontLibrary) {
  render::FontFiles fonts = render::FontFiles::standard();
  EXPECT_EQ(fonts.problem(), "");
  const render::FontLibrary* ttf = render::fontLibrary();
  ASSERT_NE(ttf, nullptr);
  ASSERT_EQ(ttf->init(), 0);
  TTF_Font* font = ttf->openFont(fonts.bold.c_str(), 40);
  ASSERT_NE(font, nullptr);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> word(
      ttf->renderUtf8Blended(font, "cat", SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  ASSERT_TRUE(word);
  EXPECT_GT(word->w, 40);  // three letters of 40 points
  ASSERT_EQ(ttf->setFontSize(font, 80), 0);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> bigger(
      ttf->renderUtf8Blended(font, "cat", SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  ASSERT_TRUE(bigger);
  EXPECT_GT(bigger->w, word->w * 3 / 2);
  EXPECT_GT(bigger->h, word->h * 3 / 2);
  ttf->closeFont(font);
  ttf->quit();
}

// A library that is not there, or one without the functions (an unrelated or too old
// one), is a clear failure, not a crash at the first call.
TEST(RuntimeLibraries, AMissingOrWrongLibraryIsAClearFailure) {
  struct Case {
    const char* file;
    const char* mixerSays;
    const char* imageSays;
    const char* fontSays;
  };
  for (const Case& c : {
           Case{"libplayroom-no-such-library.so.0", "libplayroom-no-such-library.so.0", "libplayroom-no-such-library.so.0",
                "libplayroom-no-such-library.so.0"},
           Case{"libSDL2-2.0.so.0", "libSDL2-2.0.so.0 has no function Mix_OpenAudio",
                "libSDL2-2.0.so.0 has no function IMG_LoadTyped_RW", "libSDL2-2.0.so.0 has no function TTF_Init"},
       }) {
    SCOPED_TRACE(c.file);
    std::string mixerError, imageError, fontError;
    EXPECT_FALSE(loadMixerLibrary(c.file, &mixerError));
    EXPECT_NE(mixerError.find(c.mixerSays), std::string::npos) << mixerError;
    EXPECT_FALSE(render::loadImageLibrary(c.file, &imageError));
    EXPECT_NE(imageError.find(c.imageSays), std::string::npos) << imageError;
    EXPECT_FALSE(render::loadFontLibrary(c.file, &fontError));
    EXPECT_NE(fontError.find(c.fontSays), std::string::npos) << fontError;
  }
}

}  // namespace
}  // namespace playroom
