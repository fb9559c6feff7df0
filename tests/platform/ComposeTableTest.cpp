// SPDX-License-Identifier: GPL-3.0-or-later
// The locale's compose table is skipped only where the user chose none of their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/window/ComposeTable.h"

namespace playroom {
namespace {

// Makes two temporary home folders, one holding a .XCompose file, and runs composeFileToSet over
// pairs of compose setting and home. It must answer "/dev/null" when there is neither a setting
// nor a .XCompose in the home, and an empty text otherwise. A setting that is present but empty
// still counts as a choice.
TEST(ComposeTable, SkipsTheLocalesTableOnlyWhenTheUserHasNone) {
  namespace fs = std::filesystem;
  fs::path withOwn = fs::temp_directory_path() / "playroom-compose-own";
  fs::path without = fs::temp_directory_path() / "playroom-compose-none";
  fs::create_directories(withOwn);
  fs::create_directories(without);
  std::FILE* f = std::fopen((withOwn / ".XCompose").c_str(), "w");
  ASSERT_TRUE(f);
  std::fputs("include \"%L\"\n", f);
  std::fclose(f);
  struct Case {
    const char* composeFile;
    std::string home;
    bool hasHome;
    const char* expected;
  };
  for (const Case& c : {Case{nullptr, without.string(), true, "/dev/null"},
                        Case{nullptr, "", false, "/dev/null"},
                        Case{nullptr, "", true, "/dev/null"},
                        Case{nullptr, (fs::temp_directory_path() / "playroom-no-such-home").string(), true, "/dev/null"},
                        Case{nullptr, withOwn.string(), true, ""},
                        Case{"/home/someone/my.compose", without.string(), true, ""},
                        Case{"", without.string(), true, ""}}) {
    SCOPED_TRACE(std::string(c.composeFile ? c.composeFile : "(unset)") + " / " + c.home);
    // A home that is unset goes in as nullptr, one that is set but empty as ""; both must count as
    // having no table.
    EXPECT_EQ(composeFileToSet(c.composeFile, c.hasHome ? c.home.c_str() : nullptr), c.expected);
  }
  fs::remove_all(withOwn);
  fs::remove_all(without);
}

}  // namespace
}  // namespace playroom
