// SPDX-License-Identifier: GPL-3.0-or-later
// The playroom binary: headless scripted runs, exit codes and scene data errors.
#include <gtest/gtest.h>

#include "CliSupport.h"

namespace {

using namespace playroom::cli;

// The output checked here includes stderr, as runPlayroom joins the two. A warning printed ahead
// of the first dump would be taken for line one, and json::parse would throw and fail the test.
TEST(Cli, HeadlessScriptPrintsOneJsonLinePerDump) {
  TempDir t;
  auto script = t.write("s.txt", "# a comment\nframes 2\ndump\nwait 0.5\ndump\n");
  Result r = runPlayroom("--headless --script " + script.string());
  ASSERT_EQ(r.code, 0) << r.out;
  std::istringstream lines(r.out);
  std::string a, b;
  std::getline(lines, a);
  std::getline(lines, b);
  auto first = nlohmann::json::parse(a), second = nlohmann::json::parse(b);
  EXPECT_EQ(first["frame"], 2);
  EXPECT_EQ(first["scene"], 0);
  EXPECT_FALSE(first["quit"]);
  // Waits are counted in game time: 0.5 seconds come to 30 frames at 60 a second, on top of the 2
  // already run, so 2 + 30 = 32.
  EXPECT_EQ(second["frame"], 32);
  for (const char* key : {"frame", "time", "scene", "quit", "events", "objects"}) EXPECT_TRUE(first.contains(key)) << key;
  // The parsed value is not const, so [0] on an empty array would add a null rather than read past
  // the end, and the key checks below would then fail one by one.
  const auto& o = first["objects"][0];
  for (const char* key : {"path", "active", "inScene", "tag", "pos", "color", "text", "scripts"})
    EXPECT_TRUE(o.contains(key)) << key;
}

// Both runs read the same script file, so the folder has to live until the second one has ended.
TEST(Cli, SameSeedSameRun) {
  TempDir t;
  auto script = t.write("s.txt", "click Games/Game1\ntype abc\nwait 0.3\ndump\n");
  Result a = runPlayroom("--headless --seed 7 --script " + script.string());
  Result b = runPlayroom("--headless --seed 7 --script " + script.string());
  // Two runs that failed alike would also print the same text, so the comparison means something
  // only after an exit code of 0.
  ASSERT_EQ(a.code, 0) << a.out;
  EXPECT_EQ(a.out, b.out);
}

// The dump after the escape key must never run. An empty output shows that, and also that quitting
// early puts no complaint on stderr.
TEST(Cli, ScriptEndsWhenTheGameQuits) {
  TempDir t;
  auto script = t.write("s.txt", "key escape\ndump\n");
  Result r = runPlayroom("--headless --script " + script.string());
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
}

// One faulty script and the complaint it must cause. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits.
struct BadScriptCase {
  const char* name;
  const char* script;
  // Looked for anywhere in the output, so the beginning of the real message is enough.
  const char* message;
};
// Names the case in test listings.
void PrintTo(const BadScriptCase& c, std::ostream* os) { *os << c.name; }


// Holds no state: it only ties the parameter type to the suite name that TEST_P and the
// instantiation share.
class CliBadScript : public ::testing::TestWithParam<BadScriptCase> {};

TEST_P(CliBadScript, StopsWithLineAndReason) {
  TempDir t;
  auto script = t.write("s.txt", GetParam().script);
  Result r = runPlayroom("--headless --script " + script.string());
  // Faults in a script or on the command line exit with 2, while broken scene data and a missing
  // start scene exit with 1.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadScript,
    ::testing::Values(BadScriptCase{"UnknownCommand", "frames 1\njump 3\n", "script:2: unknown command \"jump\""},
                      BadScriptCase{"BadNumber", "frames x\n", "script:1: expected a whole number"},
                      BadScriptCase{"NegativeWait", "wait -1\n", "script:1: seconds may not be negative"},
                      BadScriptCase{"MissingArgument", "\n\ndown 1\n", "script:3: usage: down X Y"},
                      BadScriptCase{"NoSuchButton", "frames 1\nclick Nobody\n", "script:2: no active button \"Nobody\""}),
    [](const auto& info) { return info.param.name; });

TEST(Cli, UsageErrorsExitWithTwo) {
  // These are a missing value, a value that is no number, an unknown option, a window size without
  // its height, headless without a script, and a renderer name that is refused.
  for (const char* args : {"--scene", "--scene x", "--bogus", "--window 12", "--headless", "--renderer vulkan"}) {
    Result r = runPlayroom(args);
    EXPECT_EQ(r.code, 2) << args << ": " << r.out;
    EXPECT_NE(r.out.find("usage:"), std::string::npos) << args;
  }
}

// One broken menu scene and the complaint it must cause, run against a data folder made for that
// case alone.
struct BrokenSceneCase {
  const char* name;
  const char* scene;    // the text of data/scenes/00_menu.json
  const char* message;  // part of the one-line error
};
// Names the case in test listings.
void PrintTo(const BrokenSceneCase& c, std::ostream* os) { *os << c.name; }


class CliBrokenScene : public ::testing::TestWithParam<BrokenSceneCase> {};

TEST_P(CliBrokenScene, NamesTheFileAndTheFieldAndExitsNonZero) {
  TempDir t;
  t.write("data/scenes/00_menu.json", GetParam().scene);
  // Written for every case but used by PrefabCycle alone. The prefab contains itself, so expanding
  // it would never end without a limit on depth.
  t.write("data/prefabs/loop.json", R"({"name": "Loop", "children": [{"prefab": "loop"}]})");
  auto script = t.write("s.txt", "frames 1\n");
  Result r = runPlayroom("--headless --data " + (t.path() / "data").string() + " --script " + script.string());
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("data/scenes/00_menu.json"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
  // Exactly one newline means one error line: no second error, no usage text and no dump from a
  // run that went on regardless.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

// Where a message holds a path, it leads to the faulty value with indexes from 0, through children
// and scripts alike. ReferenceToNoObject asks for "A/C" where A has only the child B. In
// ReferenceWithoutThePart and UnboundMethod the object is found, but lacks the button or the
// script that the reference needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliBrokenScene,
    ::testing::Values(
        BrokenSceneCase{"MalformedJson", R"({"objects": [ {"name": "A" ])", "malformed JSON"},
        BrokenSceneCase{"NoObjects", R"({"things": []})", "things: unknown field"},
        BrokenSceneCase{"UnknownScript", R"({"objects": [{"name": "A", "scripts": {"Nope": {}}}]})",
                        "objects[0].scripts.Nope: unknown script \"Nope\""},
        BrokenSceneCase{"UnknownField", R"({"objects": [{"name": "A", "scripts": {"MainMenu_Controller": {"gameBtn": null}}}]})",
                        "objects[0].scripts.MainMenu_Controller.gameBtn: unknown field"},
        BrokenSceneCase{"WrongType", R"({"objects": [{"name": "A", "pos": "left"}]})", "objects[0].pos: expected [x, y]"},
        BrokenSceneCase{"WrongPartType", R"({"objects": [{"name": "A", "label": {"size": true}}]})",
                        "objects[0].label.size: expected a number"},
        BrokenSceneCase{"ReferenceToNoObject",
                        R"({"objects": [{"name": "A", "children": [{"name": "B", "scripts": {"MainMenu_Controller": {"game1Btn": "A/C"}}}]}]})",
                        "objects[0].children[0].scripts.MainMenu_Controller.game1Btn: no object at path \"A/C\""},
        BrokenSceneCase{"ReferenceWithoutThePart", R"({"objects": [{"name": "A", "scripts": {"GameManager": {"aLetter": ["A"]}}}]})",
                        "objects[0].scripts.GameManager.aLetter[0]: object \"A\" has no button"},
        BrokenSceneCase{"AssetOutsideTheData", R"({"objects": [{"name": "A", "sound": {"clip": "../../etc/passwd"}}]})",
                        "objects[0].sound.clip: unsafe asset path"},
        BrokenSceneCase{"AbsoluteAssetPath", R"({"objects": [{"name": "A", "sprite": {"picture": "file:/etc/passwd"}}]})",
                        "objects[0].sprite.picture: unsafe asset path"},
        BrokenSceneCase{"MissingSound", R"({"objects": [{"name": "A", "sound": {"clip": "letters/none.wav"}}]})",
                        "no such sound"},
        BrokenSceneCase{"UnknownPart", R"({"objects": [{"name": "A", "sprit": {}}]})", "objects[0].sprit: unknown field"},
        BrokenSceneCase{"NamelessObject", R"({"objects": [{"pos": [1, 2]}]})", "objects[0].name: every object needs a name"},
        BrokenSceneCase{"PrefabCycle", R"({"objects": [{"prefab": "loop"}]})", "nested too deep"},
        BrokenSceneCase{"UnboundMethod",
                        R"({"objects": [{"name": "A", "button": {"onClick": [{"object": "A", "method": "RestartButtonFun"}]}}]})",
                        "objects[0].button.onClick[0].method: no script on \"A\" has a bindable method"}),
    [](const auto& info) { return info.param.name; });

// The option itself is well formed, so this is a data error with code 1, unlike "--scene x", which
// is a usage error with code 2.
TEST(Cli, AMissingStartSceneIsAnError) {
  TempDir t;
  auto script = t.write("s.txt", "frames 1\n");
  Result r = runPlayroom("--headless --scene 42 --script " + script.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("scene 42"), std::string::npos) << r.out;
}

TEST(Cli, AGameNotBuiltYetSaysSoAndStaysOnTheMenu) {
  // An install whose data holds the menu alone, so the test holds whichever games
  // exist (a --data folder would take the missing game from the shipped data).
  TempDir t;
  // No --data is passed below, so the copy has to find its scenes from its own place: bin/playroom
  // next to share/playroom under one prefix.
  auto binary = t.path() / "prefix" / "bin" / "playroom";
  auto scenes = t.path() / "prefix" / "share" / "playroom" / "scenes";
  std::filesystem::create_directories(binary.parent_path());
  std::filesystem::create_directories(scenes);
  std::filesystem::copy_file(PLAYROOM_BINARY, binary);
  std::filesystem::copy_file(std::filesystem::path(PLAYROOM_DATA_DIR) / "scenes" / "00_menu.json", scenes / "00_menu.json");
  // With the sounds the menu says (made at build time beside the binary).
  std::filesystem::copy(std::filesystem::path(PLAYROOM_BINARY).parent_path().parent_path() / "share" / "playroom" / "sounds",
                        scenes.parent_path() / "sounds", std::filesystem::copy_options::recursive);
  auto script = t.write("s.txt", "click Games/Game15\ndump\n");
  // runPlayroom would start the built binary and not this copy, so the command is put together
  // here, with its own 2>&1 to catch the message.
  Result r = runCommand(binary.string() + " --headless --script " + script.string() + " 2>&1");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("game 15 is not built yet"), std::string::npos) << r.out;
  // The message may stand before the dump, so parsing starts at the first brace. Without a brace
  // substr throws and the test fails.
  auto dump = nlohmann::json::parse(r.out.substr(r.out.find('{')));
  EXPECT_EQ(dump["scene"], 0);
}

TEST(Cli, MissingFontsAreNamedAndStopTheGame) {
  TempDir t;
  Result window = runPlayroom("--first-frame-exit", "PLAYROOM_FONT_DIR=" + (t.path() / "none").string());
  EXPECT_EQ(window.code, 1) << window.out;
  EXPECT_NE(window.out.find("font not found: " + (t.path() / "none").string() + "/Andika-Bold.ttf"), std::string::npos)
      << window.out;
  auto script = t.write("s.txt", "frames 1\nshot " + (t.path() / "x.png").string() + "\n");
  Result shot = runPlayroom("--headless --script " + script.string(), "PLAYROOM_FONT_DIR=/nowhere");
  EXPECT_EQ(shot.code, 2);
  EXPECT_NE(shot.out.find("script:2: cannot write"), std::string::npos) << shot.out;
  EXPECT_NE(shot.out.find("font not found"), std::string::npos) << shot.out;
}

// A real window driven by a script: game 1 opened from the menu, three letters typed.
struct WindowRun {
  Result result;
  // Stays null unless the run exited with 0, so callers assert the code before they look inside.
  nlohmann::json dump;
};
// The optional env holds NAME=value settings for this run only. The temporary folder is gone on
// return, which does no harm as the output and the parsed dump are held in the result.
WindowRun playGameOneInAWindow(const std::string& env = "") {
  TempDir t;
  auto script = t.write("s.txt", "click Games/Game1\ntype abc\ndump\n");
  WindowRun run{runPlayroom("--script " + script.string(), env), nullptr};
  // Text such as the "no sound" warning can come before the dump, so everything up to the first
  // brace is skipped.
  if (run.result.code == 0) run.dump = nlohmann::json::parse(run.result.out.substr(run.result.out.find('{')));
  return run;
}

TEST(Cli, AWindowRunWithAScriptDrivesTheRealWindow) {
  auto [r, dump] = playGameOneInAWindow();
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(dump["scene"], 1);
  EXPECT_EQ(dump["events"].size(), 5u);  // load, removeBanner, three sounds
}

TEST(Cli, WithoutAnAudioDeviceTheGamePlaysSilently) {
  auto [r, dump] = playGameOneInAWindow("SDL_AUDIODRIVER=no-such-driver");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("no sound"), std::string::npos) << r.out;
  // Sound events are recorded even when nothing can be heard: the letters a, b and c still give
  // one each.
  EXPECT_EQ(countEvents(dump, "sound"), 3);
}

TEST(Cli, ShotWritesAPngAlsoWhenHeadless) {
  TempDir t;
  auto png = t.path() / "menu.png";
  auto script = t.write("s.txt", "frames 2\nshot " + png.string() + "\n");
  Result r = runPlayroom("--headless --script " + script.string());
  ASSERT_EQ(r.code, 0) << r.out;
  std::ifstream in(png, std::ios::binary);
  // Starts as zeros, so a missing or short file compares unequal instead of reading unset bytes. A
  // PNG begins with one non-text byte and then the letters PNG, hence the offset of 1 below.
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
