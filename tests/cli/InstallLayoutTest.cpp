// SPDX-License-Identifier: GPL-3.0-or-later
// The binary as installed: --help and --version, and where it finds its data (beside
// itself in ../share/playroom, or the folder PLAYROOM_DATA or --data names).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "CliSupport.h"

namespace {

namespace fs = std::filesystem;
using playroom::cli::TempDir;

// Runs the binary through a shell command with stdout and stderr kept apart, and checks which
// stream carries what and which data folder is used. The stream cases match both outputs against
// patterns. The layout tests copy the binary into a temporary prefix and give each candidate data
// folder a menu with a differently named object, so the first path in a dump tells which folder
// was loaded.
struct Output {
  int code = -1;
  std::string out, err;
};

// Stdout comes from runCommand, while stderr goes to a file that is read back before the temporary
// folder is removed on return. The shell splits args at spaces, so "-h --scene 3" arrives as three
// arguments.
Output run(const fs::path& binary, const std::string& args, const std::string& env = "") {
  TempDir t;
  fs::path err = t.path() / "stderr";
  auto r = playroom::cli::runCommand("env " + env + " " + binary.string() + " " + args + " 2>" + err.string());
  std::stringstream e;
  e << std::ifstream(err).rdbuf();
  return {r.code, r.out, e.str()};
}

struct StreamCase {
  const char* args;
  int code;
  const char* out;  // a pattern the whole stdout matches
  const char* err;  // and stderr
};
// The cases get numbers as test names, so the printed arguments are what identifies a failing one.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.args; }

class CliStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(CliStreams, HelpAndVersionOnStdoutUsageErrorsOnStderr) {
  const StreamCase& c = GetParam();
  Output r = run(PLAYROOM_BINARY, c.args);
  EXPECT_EQ(r.code, c.code);
  EXPECT_TRUE(std::regex_match(r.out, std::regex(c.out))) << r.out;
  EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
}

// An empty pattern demands an empty stream, and [\s\S]* also spans newlines, which a dot would
// not. The last case shows that a bad option beats --help, even when it comes later.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliStreams,
    ::testing::Values(StreamCase{"--help", 0, "usage: playroom [\\s\\S]*--version[\\s\\S]*PLAYROOM_DATA[\\s\\S]*", ""},
                      StreamCase{"-h --scene 3", 0, "usage: playroom [\\s\\S]*", ""},
                      StreamCase{"--version", 0, "playroom [0-9]+\\.[0-9]+\\.[0-9]+\n", ""},
                      StreamCase{"--bogus", 2, "", "playroom: unknown option \"--bogus\"\nusage: playroom [\\s\\S]*"},
                      StreamCase{"--help --scene x", 2, "", "playroom: --scene expects [\\s\\S]*usage:[\\s\\S]*"}));

// An installed layout in a temporary folder: PREFIX/bin/playroom and
// PREFIX/share/playroom with a menu scene whose one object is named "Shipped".
class InstalledLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    binary_ = t_.path() / "prefix/bin/playroom";
    fs::create_directories(binary_.parent_path());
    fs::copy_file(PLAYROOM_BINARY, binary_);
    menu("prefix/share/playroom", "Shipped");
    t_.write("prefix/share/playroom/sounds/letters/a.ogg", "not decoded headless");
    script_ = t_.write("s.txt", "dump\n");
  }
  // parts is pasted in after the name, so it must begin with a comma when it is not empty.
  void menu(const std::string& dir, const std::string& object,
            const std::string& parts = "") const {
    t_.write(dir + "/scenes/00_menu.json",
             R"({"objects": [{"name": ")" + object + "\"" + parts + "}]}");
  }
  // The path of the menu's first object, as the binary loaded it.
  std::string firstObject(const std::string& args, const std::string& env = "") const {
    Output r = run(binary_, args + " --headless --script " + script_.string(), env);
    EXPECT_EQ(r.code, 0) << r.err;
    std::smatch m;
    // Without a path in the dump this returns stderr, so the caller's failed comparison shows the
    // reason.
    return std::regex_search(r.out, m, std::regex(R"("path":"([^"]*))")) ? m[1].str() : r.err;
  }
  fs::path dir(const std::string& rel) const { return t_.path() / rel; }

  TempDir t_;
  fs::path binary_, script_;
};

TEST_F(InstalledLayout, FindsItsDataBesideItselfUnlessAFolderIsNamed) {
  menu("env", "FromEnv");
  menu("option", "FromOption");
  // Both other folders already exist, so the three calls show the order of preference: --data,
  // then PLAYROOM_DATA, then the folder beside the binary.
  EXPECT_EQ(firstObject(""), "Shipped");
  EXPECT_EQ(firstObject("", "PLAYROOM_DATA=" + dir("env").string()), "FromEnv");
  EXPECT_EQ(firstObject("--data " + dir("option").string(), "PLAYROOM_DATA=" + dir("env").string()), "FromOption");
}

TEST_F(InstalledLayout, ANamedFolderTakesItsSoundsFromTheShippedData) {
  // Named "a.wav" as scene data names its sounds; stored as a.ogg.
  menu("option", "Speaker", R"(, "sound": {"clip": "letters/a.wav"})");
  // The option folder holds no sounds, so the exit code 0 that firstObject expects depends on the
  // shipped a.ogg.
  EXPECT_EQ(firstObject("--data " + dir("option").string()), "Speaker");
}

// A folder holding one changed scene: its prefab, its art and the menu come from the
// shipped data; its own copy of a prefab comes before the shipped one.
TEST_F(InstalledLayout, ANamedFolderTakesEveryFileItLacksFromTheShippedData) {
  t_.write("prefix/share/playroom/prefabs/panel.json", R"({"name": "ShippedPanel"})");
  t_.write("prefix/share/playroom/art/dot.svg", R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4"/></svg>)");
  t_.write("prefix/share/playroom/scenes/03_game.json", R"({"objects": [{"name": "Old"}]})");
  t_.write("option/scenes/03_game.json",
           R"({"objects": [{"prefab": "panel"}, {"prefab": "button"}, {"name": "Dot", "sprite": {"picture": "file:art/dot.svg"}}]})");
  auto objects = [&](const std::string& args) {
    Output r = run(binary_, args + " --headless --scene 3 --script " + script_.string());
    EXPECT_EQ(r.code, 0) << r.err;
    std::string paths;
    for (std::smatch m; std::regex_search(r.out, m, std::regex(R"("path":"([^"]*))")); r.out = m.suffix()) paths += m[1].str() + " ";
    return paths;
  };
  t_.write("prefix/share/playroom/prefabs/button.json", R"({"name": "ShippedButton"})");
  EXPECT_EQ(objects("--data " + dir("option").string()), "ShippedPanel ShippedButton Dot ");
  t_.write("option/prefabs/button.json", R"({"name": "OwnButton"})");
  EXPECT_EQ(objects("--data " + dir("option").string()), "ShippedPanel OwnButton Dot ");
  // The menu, which the folder lacks, is the shipped one.
  EXPECT_EQ(firstObject("--data " + dir("option").string()), "Shipped");
}

TEST_F(InstalledLayout, WithoutDataItSaysWhereItLooked) {
  // The install folder is the second place searched. With real data there the binary would start,
  // and the error could not be tested.
  if (fs::is_directory(fs::path(PLAYROOM_INSTALL_DATA_DIR) / "scenes")) GTEST_SKIP() << "installed here";
  fs::remove_all(dir("prefix/share"));
  Output r = run(binary_, "--headless --script " + script_.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot find the game's data (looked in " + dir("prefix/share/playroom").string() + ", " +
                       PLAYROOM_INSTALL_DATA_DIR),
            std::string::npos)
      << r.err;
}

}  // namespace
