// SPDX-License-Identifier: GPL-3.0-or-later
// Data that a broken install, a careless edit or a hostile hand may leave in the data
// folder: each case loads cleanly or stops with one clear reason, never a crash, a hang
// or gigabytes of memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/AllScripts.h"
#include "platform/engine/Engine.h"
#include "platform/base/PlainText.h"
#include "platform/core/Scene.h"
#include "platform/render/ImageFiles.h"
#include "platform/scene/JsonValues.h"
#include "platform/scene/SceneError.h"
#include "platform/script/ScriptedRun.h"
#include "platform/vector/SvgRegion.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "support/LoadError.h"

namespace playroom::testing {
namespace {

namespace fs = std::filesystem;

// A data folder of its own, next to a folder that stands for the rest of the machine.
class DataFolder {
 public:
  // The name becomes the last part of the data folder's path. Error messages show that part, so a
  // test can pass another name to see that the message follows the real folder.
  explicit DataFolder(std::string name = "data") : name_(std::move(name)) {
    std::string tmpl = (fs::temp_directory_path() / "playroom-hostile-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs the writable buffer of tmpl.
    // Each DataFolder gets a fresh directory, and tests running at the same time do not meet.
    root_ = mkdtemp(tmpl.data());
    fs::create_directories(data() / "scenes");
    fs::create_directories(data() / "prefabs");
    fs::create_directories(outside());
    registerAllScripts(registry_);
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the cases that link to
  // /dev/zero or to each other clean up like the rest.
  ~DataFolder() { fs::remove_all(root_); }
  fs::path data() const { return root_ / name_; }
  fs::path outside() const { return root_ / "elsewhere"; }
  // The stream is a temporary that closes at the end of its statement, so the text is in the file
  // before the path is returned. An existing file is replaced, which lets a test repair or break a
  // scene under the same name.
  fs::path write(const fs::path& p, const std::string& text) const {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  fs::path scene(const std::string& text, const char* name = "00_menu.json") const {
    return write(data() / "scenes" / name, text);
  }
  // The message of the SceneError that loading scene 0 gives, or "" when it loads.
  std::string loadError() {
    // Every call builds a new engine, so a second call in one test reads the folder afresh. The
    // two services are declared before the engine that is given them and so outlive it.
    RecordingAdsClient ads;
    SilentAudio audio;
    Engine engine(registry_, EngineConfig{data(), "", 1}, ads, audio);
    try {
      // Only a SceneError becomes a message. An exception of another type leaves this method and
      // fails the test.
      engine.loadSceneNow(0);
    } catch (const SceneError& e) {
      return e.what();
    }
    return "";
  }

 private:
  std::string name_;
  fs::path root_;
  ScriptRegistry registry_;
};

const char* kTinyScene = R"({"objects": [{"name": "A", "pos": [2.15, 0.5]}]})";

// The object is the only one in the list, which is why the expected messages start with
// objects[0].
std::string sceneWith(const std::string& objectJson) { return R"({"objects": [)" + objectJson + "]}"; }

struct FileCase {
  // Used as the suffix of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  std::function<void(const DataFolder&)> setUp;  // puts something in the place of scene 0
  // A part of the expected message, not the whole of it.
  const char* reason;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// The cases run under the suite name Cases/DataFiles, so the plain TESTs named DataFiles below
// form a suite of their own and take no parameter.
class DataFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(DataFiles, AreRefusedWithTheReason) {
  DataFolder d;
  GetParam().setUp(d);
  // A scene that loads gives an empty string, in which no reason can be found, so wrongly
  // accepting the data fails the test as well.
  std::string error = d.loadError();
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  // LongWrongValue is the hard case here: its list is about 300,000 characters long, and echoing
  // it whole would break this limit.
  EXPECT_LT(error.size(), 400u) << "the message is cut to a readable length";
}

// Relative, so that each case can join it to the data folder of its own DataFolder.
const fs::path kScene = fs::path("scenes") / "00_menu.json";

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFiles,
    ::testing::Values(
        FileCase{"Device", [](const DataFolder& d) { fs::create_symlink("/dev/zero", d.data() / kScene); },
                 "leads out of the data folder (to /dev/zero)"},
        FileCase{"Pipe", [](const DataFolder& d) { ASSERT_EQ(mkfifo((d.data() / kScene).c_str(), 0600), 0); },
                 "is not a regular file"},
        FileCase{"Folder", [](const DataFolder& d) { fs::create_directories(d.data() / kScene); },
                 "is a folder, not a file"},
        FileCase{"SymlinkLoop",
                 [](const DataFolder& d) {
                   // A link may be made before its target exists. The first points at loop.json,
                   // the second points back, and following either one never reaches a file.
                   fs::create_symlink(d.data() / "scenes" / "loop.json", d.data() / kScene);
                   fs::create_symlink(d.data() / kScene, d.data() / "scenes" / "loop.json");
                 },
                 "Too many levels of symbolic links"},
        FileCase{"TooBig", [](const DataFolder& d) { d.scene(std::string(5u << 20, ' ') + kTinyScene); }, "too big"},
        FileCase{"SceneLinkedOutside",
                 [](const DataFolder& d) {
                   fs::create_symlink(d.write(d.outside() / "menu.json", kTinyScene), d.data() / kScene);
                 },
                 "leads out of the data folder"},
        FileCase{"TwoFilesForOneNumber",
                 [](const DataFolder& d) {
                   d.scene(kTinyScene);
                   // Both names start with 00, so both claim scene 0.
                   d.scene(kTinyScene, "00_aaa_backup.json");
                 },
                 "two files for one scene number"},
        FileCase{"DeepNesting", [](const DataFolder& d) { d.scene(std::string(100000, '[')); }, "nested deeper than"},
        FileCase{"LongText",
                 [](const DataFolder& d) {
                   // 1 << 20 is 1048576, the number of bytes the expected message names. The last
                   // piece closes the text, the label and the object.
                   d.scene(sceneWith(R"({"name": "A", "label": {"text": ")" + std::string(1 << 20, 'x') + "\"}}"));
                 },
                 "a text of 1048576 bytes"},
        FileCase{"LongWrongValue",
                 [](const DataFolder& d) {
                   // The list ends up with 100001 numbers; its closing bracket is added with the
                   // end of the object below.
                   std::string list = "[1";
                   for (int i = 0; i < 100000; ++i) list += ", 1";
                   d.scene(sceneWith(R"({"name": "A", "pos": )" + list + "]}"));
                 },
                 "objects[0].pos: expected [x, y] or [x, y, z], got [1, 1, 1"},
        FileCase{"PictureLinkedOutside",
                 [](const DataFolder& d) {
                   // The target exists and can be read, so the only ground for refusal is where
                   // the link leads.
                   fs::create_symlink(d.write(d.outside() / "x.png", "png"), d.data() / "x.png");
                   d.scene(sceneWith(R"({"name": "A", "sprite": {"picture": "file:x.png"}})"));
                 },
                 "objects[0].sprite.picture: file \"x.png\": a symbolic link leads out of the data folder"},
        FileCase{"SoundLinkedOutside",
                 [](const DataFolder& d) {
                   fs::create_directories(d.data() / "sounds");
                   fs::create_symlink(d.write(d.outside() / "x.wav", "wav"), d.data() / "sounds" / "x.wav");
                   d.scene(sceneWith(R"({"name": "A", "sound": {"clip": "x.wav"}})"));
                 },
                 "objects[0].sound.clip: sound \"x.wav\": a symbolic link leads out of the data folder"},
        FileCase{"SoundFolderLinkedOutside",
                 [](const DataFolder& d) {
                   // Here x.wav is an ordinary file and the folder above it is the link, so
                   // looking at the last part of the path alone would not find it. The constructor
                   // makes no sounds folder, which leaves the name free for the link.
                   d.write(d.outside() / "x.wav", "wav");
                   fs::create_directory_symlink(d.outside(), d.data() / "sounds");
                   d.scene(sceneWith(R"({"name": "A", "sound": {"clip": "x.wav"}})"));
                 },
                 "leads out of the data folder"},
        FileCase{"PrefabLinkedOutside",
                 [](const DataFolder& d) {
                   fs::create_symlink(d.write(d.outside() / "p.json", R"({"name": "P"})"), d.data() / "prefabs" / "p.json");
                   d.scene(sceneWith(R"({"prefab": "p"})"));
                 },
                 "data/prefabs/p.json: a symbolic link leads out of the data folder"},
        FileCase{"PosePictureOutside",
                 [](const DataFolder& d) {
                   d.scene(sceneWith(R"({"name": "A", "animator": {"poses": {"P_Shoot": "file:../../../../etc/passwd"}}})"));
                 },
                 "objects[0].animator.poses.P_Shoot: unsafe asset path"},
        FileCase{"PosePictureMissing",
                 [](const DataFolder& d) {
                   d.scene(sceneWith(R"({"name": "A", "animator": {"poses": {"P_Shoot": "file:none.png"}}})"));
                 },
                 "objects[0].animator.poses.P_Shoot: no such file \"none.png\""},
        FileCase{"PictureIsAFolder",
                 [](const DataFolder& d) {
                   fs::create_directories(d.data() / "art");
                   d.scene(sceneWith(R"({"name": "A", "sprite": {"picture": "file:art"}})"));
                 },
                 "file \"art\": is a folder, not a file"}),
    [](const auto& info) { return info.param.name; });

TEST(DataFiles, AnUnreadableSceneGivesTheReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  DataFolder d;
  // Only the file loses its permissions. Deleting it needs write access to its folder, so the
  // destructor can still remove it.
  fs::permissions(d.scene(kTinyScene), fs::perms::none);
  EXPECT_NE(d.loadError().find("cannot read the file: Permission denied"), std::string::npos);
}

TEST(DataFiles, APrefabErrorNamesTheFolderItCameFrom) {
  DataFolder d("my_data");
  d.write(d.data() / "prefabs" / "p.json", "{broken");
  d.scene(sceneWith(R"({"prefab": "p"})"));
  std::string error = d.loadError();
  EXPECT_NE(error.find("my_data/prefabs/p.json: malformed JSON"), std::string::npos) << error;
  // This replaces the scene above, which has the same default name, so the next load meets only
  // the missing prefab.
  d.scene(sceneWith(R"({"prefab": "none"})"));
  error = d.loadError();
  EXPECT_NE(error.find("no prefab \"none\" in my_data/prefabs"), std::string::npos) << error;
}

TEST(DataFiles, AFileWithinTheDataFolderMayBeALink) {
  DataFolder d;
  // The counterpart of SceneLinkedOutside: the target lies within the data folder, so the link is
  // accepted. The scene number comes from the link's name, as menu.txt has none.
  fs::create_symlink(d.write(d.data() / "scenes" / "menu.txt", kTinyScene), d.data() / kScene);
  EXPECT_EQ(d.loadError(), "");
}

// A picture's size comes from its header: a huge one is refused before decoding.
TEST(DataFiles, AHugePictureIsRefusedBeforeDecoding) {
  DataFolder d;
  // The length is given because the text holds zero bytes, at the first of which a plain C string
  // would end.
  std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
  // 0x3E80 is 62 * 256 + 128 = 16000. Decoded at four bytes a pixel, the picture would take
  // 1,024,000,000 bytes. No pixel data follows the header, so the size has to be reported from the
  // header alone.
  png += std::string("\0\0\x3E\x80\0\0\x3E\x80\x08\x06\0\0\0", 13);  // 16000 x 16000, RGBA
  std::string error;
  EXPECT_EQ(render::loadImage(d.write(d.data() / "big.png", png), &error), nullptr);
  EXPECT_NE(error.find("picture of 16000x16000 pixels, at most 4096"), std::string::npos) << error;
  EXPECT_EQ(render::loadImage(d.write(d.data() / "text.png", "hello"), &error), nullptr);
  EXPECT_EQ(error, "not a PNG file");
}

// Paths found usable are not checked again on every load; one that failed is, so a
// picture put in place later is found.
TEST(DataFiles, AMissingPictureIsLookedForAgainOnTheNextLoad) {
  DataFolder d;
  d.scene(sceneWith(R"({"name": "A", "sprite": {"picture": "file:late.png"}})"));
  RecordingAdsClient ads;
  SilentAudio audio;
  ScriptRegistry registry;
  // One engine serves both loads, unlike in loadError(), since a new engine might not remember the
  // first failure and would prove nothing.
  Engine engine(registry, EngineConfig{d.data(), "", 1}, ads, audio);
  expectLoadError([&] { engine.loadSceneNow(0); }, "objects[0].sprite.picture", "no such file \"late.png\"");
  // These three bytes are no real picture, yet the load below is expected to pass: it needs the
  // file to be there and does not judge its contents.
  d.write(d.data() / "late.png", "png");
  engine.loadSceneNow(0);
  EXPECT_NE(engine.scene()->find("A"), nullptr);
}

// Every scene is built once at start, so a broken install fails before the child
// opens the game; if a scene breaks after that, the child stays where it is.
TEST(SceneCheck, ABrokenSceneFailsAtStartAndLaterKeepsTheCurrentScene) {
  DataFolder d;
  d.scene(kTinyScene);
  fs::path game = d.scene(R"({"objects": [{"name": "B", "pos": "left"}]})", "03_game.json");
  ScriptRegistry registry;
  registerAllScripts(registry);
  RecordingAdsClient ads;
  SilentAudio audio;
  Engine engine(registry, EngineConfig{d.data(), "", 1}, ads, audio);
  try {
    engine.checkAllScenes();
    ADD_FAILURE() << "the broken scene 3 passed the check";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("03_game.json: objects[0].pos"), std::string::npos) << e.what();
  }
  // Repairs the file under the same name. The second check must read it again, and would end the
  // test with an exception if it still saw the old text.
  d.scene(R"({"objects": [{"name": "B"}]})", "03_game.json");
  engine.checkAllScenes();
  engine.loadSceneNow(0);
  // Broken only after the check has passed, so the failure comes up in the middle of play.
  d.write(game, "{broken");
  // The request is carried out within the next frame, so the capture of stderr surrounds that
  // frame. The error is written there instead of being thrown, and scene 0 stays active.
  engine.requestLoad(3);
  ::testing::internal::CaptureStderr();
  engine.frame(1.0 / 60);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(engine.activeSceneNumber(), 0);
  EXPECT_NE(said.find("03_game.json: malformed JSON"), std::string::npos) << said;
}

// The check builds scenes without running their scripts: nothing of them is left.
TEST(SceneCheck, RunsNoScriptAndDrawsNoRandomNumber) {
  ScriptRegistry registry;
  registerAllScripts(registry);
  RecordingAdsClient ads;
  SilentAudio audio;
  // Both engines have the same configuration, so their first random numbers agree unless the check
  // has drawn one from the first engine.
  Engine checked(registry, EngineConfig{PLAYROOM_DATA_DIR, PLAYROOM_GENERATED_DIR, 5}, ads, audio);
  Engine plain(registry, EngineConfig{PLAYROOM_DATA_DIR, PLAYROOM_GENERATED_DIR, 5}, ads, audio);
  checked.checkAllScenes();
  EXPECT_EQ(checked.random().range(0, 1000000), plain.random().range(0, 1000000));
  EXPECT_EQ(checked.scene(), nullptr);
}

// SDL switches the process's locale while the window opens, on another thread than
// the one reading the scene: numbers must not depend on it.
TEST(Locale, ASwitchUnderARunningParseChangesNoNumber) {
  // Without the locale the switching below would change nothing and the test would pass without
  // testing anything, so its absence is a failure.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is missing: run tools/setup.sh";
  std::setlocale(LC_ALL, "C");
  std::string text = "[";
  for (int i = 0; i < 2000; ++i) text += (i ? ", " : "") + std::string("2.15");
  text += "]";
  std::atomic<bool> done{false};
  std::thread switcher([&] {
    // German writes a decimal comma, so a parser that follows the locale would stop at the point
    // and read 2.15 as 2.
    for (bool comma = false; !done; comma = !comma) std::setlocale(LC_ALL, comma ? "de_DE.UTF-8" : "C");
  });
  int wrong = 0;
  // Up to 50 * 2000 = 100000 numbers are read while the locale flips; the first round with a wrong
  // one is the last.
  for (int round = 0; round < 50 && wrong == 0; ++round) {
    nlohmann::json j = parseJsonText(text, "t.json");
    for (const auto& v : j) wrong += v.get<double>() != 2.15;
  }
  // The flag must be set before the join, or the switcher would never end. The locale is reset
  // only after the join, as the thread may stop on either one.
  done = true;
  switcher.join();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(wrong, 0);
}

TEST(Locale, ScriptsAndNamesReadTheSameUnderEveryLocale) {
  for (const char* locale : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is missing: run tools/setup.sh";
    std::istringstream script("down 1.5 2.25\nwait 0.5\n");
    auto commands = ScriptedRun::parse(script);
    EXPECT_EQ(commands[0].a, 1.5) << locale;
    EXPECT_EQ(commands[0].b, 2.25) << locale;
    EXPECT_EQ(commands[1].a, 0.5) << locale;
    EXPECT_EQ(asciiLower("I"), "i") << locale;
    EXPECT_EQ(parseJsonText(R"({"x": 0.75})", "t.json")["x"], 0.75) << locale;
    // A picture's region: path data, sizes and the line width are read alike.
    std::string why;
    auto region = svg::SvgRegion::make(R"(<svg viewBox="0 0 10.5 10"><path id="r" stroke-width="0.5" d="M0.5 0.25 L9.5 0.25 9.5 9.75Z"/></svg>)", "r", &why);
    ASSERT_TRUE(region) << locale << ": " << why;
    EXPECT_EQ(region->document.w, 10.5) << locale;
    // The path gives two points after a single L; the outline writes the command out for each of
    // them.
    EXPECT_EQ(region->outline.pathData(), "M0.5 0.25 L9.5 0.25 L9.5 9.75 Z") << locale;
  }
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_ALL, "C");
}

TEST(PlainText, NumbersAndEchoes) {
  EXPECT_EQ(parseDigits("18446744073709551615"), UINT64_MAX);
  // This is 2^53 + 1, which a double cannot hold: a detour through one would give
  // 9007199254740992.
  EXPECT_EQ(parseDigits("9007199254740993"), 9007199254740993u);
  for (const char* bad : {"18446744073709551616", "1e3", "-1", "+1", "", "1.0", " 1"})
    EXPECT_FALSE(parseDigits(bad).has_value()) << bad;
  EXPECT_EQ(parseDecimal("2.15"), 2.15);
  // 1e400 lies beyond the largest double, about 1.8e308, and is refused rather than turned into
  // infinity.
  for (const char* bad : {"1e400", "nan", "inf", "1,5", "", "1x"}) EXPECT_FALSE(parseDecimal(bad).has_value()) << bad;
  struct Prefix {
    const char* text;
    double value;
    size_t length;
  };
  // Reading stops where the number can go no further: at the second point of 1.5.5, and after the
  // 2 of 2em, since an e without digits is no exponent. The length counts a sign and an exponent,
  // so -2e3 gives 4.
  for (Prefix p : {Prefix{"1.5.5", 1.5, 3}, Prefix{"10px", 10, 2}, Prefix{"-2e3,1", -2000, 4}, Prefix{"+.5 1", 0.5, 3},
                   Prefix{"3-4", 3, 1}, Prefix{"2em", 2, 1}}) {
    size_t length = 0;
    EXPECT_EQ(parseDecimalPrefix(p.text, &length), p.value) << p.text;
    EXPECT_EQ(length, p.length) << p.text;
  }
  for (const char* bad : {"", "-", ".", "e5", "x1", "1e400"}) EXPECT_FALSE(parseDecimalPrefix(bad, nullptr).has_value()) << bad;
  // The control byte and the stray 0xff are written as escapes, while the valid two-byte character
  // at the end stays as it is.
  EXPECT_EQ(excerpt("a\x01\xff\xc3\xa9"), "a\\x01\\xff\xc3\xa9");
  EXPECT_EQ(excerpt(std::string(100, 'x'), 10), std::string(10, 'x') + "...");
  // A limit of 3 bytes falls inside the second two-byte character. That character is kept whole,
  // and as nothing is left out, no dots are added.
  EXPECT_EQ(excerpt("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9\xc3\xa9") << "never cut inside a character";
}

}  // namespace
}  // namespace playroom::testing
