// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts found through fontconfig: the game's fonts by family and style, and no
// look-alike for a family that is not installed (which would draw the wrong letters).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/SystemFonts.h"

namespace playroom::render {
namespace {

TEST(SystemFonts, FindsTheGamesFontsByFamilyAndStyleAndNoSubstitute) {
  SystemFonts fonts;
  struct Case {
    const char* family;
    const char* style;
    const char* file;  // the file name it must find, or null for none
  };
  for (const Case& c : {Case{"Andika", "Bold", "Andika-Bold.ttf"}, Case{"Andika", "Regular", "Andika-Regular.ttf"},
                        Case{"Noto Color Emoji", "Regular", "NotoColorEmoji.ttf"},
                        Case{"No Such Family Anywhere", "Regular", nullptr}, Case{"Andika", "Condensed Black", nullptr}}) {
    SCOPED_TRACE(std::string(c.family) + " " + c.style);
    auto found = fonts.find(c.family, c.style);
    if (!c.file) {
      EXPECT_FALSE(found) << *found;
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(std::filesystem::path(*found).filename(), c.file);
  }
}

}  // namespace
}  // namespace playroom::render
