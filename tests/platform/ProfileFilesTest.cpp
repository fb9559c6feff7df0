// SPDX-License-Identifier: GPL-3.0-or-later
// The kept settings and progress: what a first run, a change, a damaged or hostile file
// and a disk that cannot be written do. Each bad file gives the defaults and one line
// naming it, is left in place until the next save, and is then kept beside the new
// file as FILE.bad.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/storage/KeptFile.h"
#include "platform/storage/ProfileFiles.h"

namespace playroom {
namespace {

namespace fs = std::filesystem;

// Each test gets its own new folder, removed with all its content when the test ends, also when a
// failed ASSERT returns early.
struct Folder {
  fs::path path;
  Folder() {
    // mkdtemp swaps the six X's for a unique ending inside the buffer it is given, so the template
    // must be a writable string and not a literal.
    std::string tmpl = (fs::temp_directory_path() / "playroom-profile-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  // The rights come back first because remove_all cannot empty a folder its owner may not write to
  // or search, and the NoPermission case strips settings.json of all of them. The error_code forms
  // report trouble without throwing out of a destructor.
  ~Folder() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    if (fs::exists(path / "settings.json", ec)) fs::permissions(path / "settings.json", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
};

// The stream is a temporary: it is flushed and closed at the end of the statement, so the text is
// on disk before the caller's next line.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A file that cannot be opened reads as "", the same as an empty one.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts line ends, so a message without its newline would not count.
size_t lines(const std::string& log) { return static_cast<size_t>(std::count(log.begin(), log.end(), '\n')); }

TEST(ProfileFiles, AFirstRunWritesNothingUntilAChange) {
  Folder f;
  fs::path dir = f.path / "not-yet";
  std::ostringstream log;
  ProfileFiles profile(ProfilePlaces::in(dir), log);
  EXPECT_EQ(profile.settings(), Settings{});
  EXPECT_EQ(profile.progress(), Progress{});
  profile.saveChanges();
  profile.changeSettings(Settings{});  // the same as before: no change
  profile.saveChanges();
  EXPECT_FALSE(fs::exists(dir)) << "the folder is made by the first save";
  EXPECT_EQ(log.str(), "");

  Settings s;
  s.volume = 0.3f;
  s.childLock = true;
  profile.changeSettings(s);
  // Game 7 ends with 12 and then with 9: two finishes, and the best stays 12. The lower score
  // comes second so that a best which merely kept the latest score would show as 9.
  profile.gameFinished(7, 12);
  profile.gameFinished(7, 9);
  profile.paintRegion("House", "roof", {0.898f, 0.2235f, 0.2078f, 1});
  profile.saveChanges();
  std::ostringstream again;
  // A second object on the same folder plays the part of the next run: what it knows can only have
  // come from the files.
  ProfileFiles next(ProfilePlaces::in(dir), again);
  EXPECT_EQ(next.settings(), s);
  EXPECT_EQ(next.progress(), profile.progress());
  EXPECT_EQ(next.progress().games.at(7).finished, 2);
  EXPECT_EQ(next.progress().games.at(7).best, 12);
  EXPECT_EQ(next.progress().stars(7), 2);
  EXPECT_EQ(again.str(), "");
  // Written for a person to read: the volume as 0.3, not as the float's long expansion.
  EXPECT_NE(readText(dir / "settings.json").find("\"volume\": 0.3\n"), std::string::npos) << readText(dir / "settings.json");
  // No temporary file is left beside them.
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().extension(), ".json") << e.path();
}

// One row of the table: `make` puts the bad entry at the path of settings.json in a fresh folder,
// and `name` ends up in the test's name.
struct BadFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
  const char* reason;  // a part of the line on stderr
};

void makeFile(const fs::path& file, const std::string& text) { writeText(file, text); }

// Valid settings that differ from the defaults, so a case that should refuse the file but reads it
// fails the comparison with Settings{}. Its 44 characters cut to 22 end inside the key "volume",
// which leaves a string open.
const std::string kGood = R"({"version": 1, "volume": 0.5, "muted": true})";

class BadSettings : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSettings, GiveTheDefaultsOneLineAndAreKeptAsBadByTheNextSave) {
  const BadFile& c = GetParam();
  if (std::string(c.name) == "NoPermission" && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  Folder f;
  fs::path file = f.path / "settings.json";
  c.make(file);
  std::ostringstream log;
  ProfileFiles profile(ProfilePlaces::in(f.path), log);
  EXPECT_EQ(profile.settings(), Settings{});
  EXPECT_EQ(lines(log.str()), 1u) << log.str();
  EXPECT_NE(log.str().find(file.string()), std::string::npos) << log.str();
  EXPECT_NE(log.str().find(c.reason), std::string::npos) << log.str();
  // Untouched until a save.
  profile.saveChanges();
  EXPECT_FALSE(fs::exists(f.path / "settings.json.bad"));

  Settings s;
  // Has to differ from the defaults the bad file gave, or the save below would have nothing to
  // write.
  s.muted = true;
  profile.changeSettings(s);
  profile.saveChanges();
  EXPECT_EQ(lines(log.str()), 1u) << log.str();
  // lstat looks at the entry itself, so a link, a FIFO or a folder moved aside counts as it
  // stands, without being followed or opened.
  struct stat st {};
  ASSERT_EQ(::lstat((f.path / "settings.json.bad").c_str(), &st), 0) << "the bad file kept beside the new one";
  EXPECT_EQ(settingsFromJson(nlohmann::json::parse(readText(file))), s);
}

// The last argument names each test after its row, so the names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSettings,
    ::testing::Values(
        BadFile{"Empty", [](const fs::path& p) { makeFile(p, ""); }, "parse error"},
        BadFile{"Truncated", [](const fs::path& p) { makeFile(p, kGood.substr(0, kGood.size() / 2)); }, "parse error"},
        BadFile{"NotJson", [](const fs::path& p) { makeFile(p, "volume = 0.5\n"); }, "parse error"},
        BadFile{"NotAnObject", [](const fs::path& p) { makeFile(p, "[1, 2]"); }, "expected a JSON object"},
        BadFile{"WrongType", [](const fs::path& p) { makeFile(p, R"({"version": 1, "muted": "yes"})"); }, "muted: expected true or false"},
        BadFile{"OutOfRange", [](const fs::path& p) { makeFile(p, R"({"version": 1, "volume": 7})"); }, "volume: expected a number from 0 to 1"},
        BadFile{"NoVersion", [](const fs::path& p) { makeFile(p, R"({"muted": true})"); }, "version: expected a whole number"},
        BadFile{"OtherVersion", [](const fs::path& p) { makeFile(p, R"({"version": 2})"); }, "version: expected 1, got 2"},
        BadFile{"Huge",
                [](const fs::path& p) {
                  // resize_file works only on a file that exists, so an empty one is made first.
                  makeFile(p, "");
                  fs::resize_file(p, 100u << 20);  // 100 MiB, never read
                },
                "too big"},
        BadFile{"Symlink",
                [](const fs::path& p) {
                  // The target holds good settings, so only the link itself can be the reason for
                  // the refusal.
                  makeFile(p.parent_path() / "elsewhere.json", kGood);
                  fs::create_symlink(p.parent_path() / "elsewhere.json", p);
                },
                "symbolic link"},
        BadFile{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a plain file"},
        BadFile{"Folder",
                [](const fs::path& p) {
                  // Makes the settings path itself a folder, and one with content, which a plain
                  // remove could not clear.
                  fs::create_directories(p / "inside");
                  makeFile(p / "inside" / "x", "x");
                },
                "is a folder"},
        BadFile{"NoPermission",
                [](const fs::path& p) {
                  // Written before the rights go, as it could not be opened for writing
                  // afterwards.
                  makeFile(p, kGood);
                  fs::permissions(p, fs::perms::none);
                },
                "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFiles, DamagedProgressIsNamedAndReplacedAsAWhole) {
  Folder f;
  // Game 3 is valid and only "x" is wrong, yet nothing of the file is used: after one more finish
  // the saved count for game 3 is 1, not 3.
  writeText(f.path / "progress.json", R"({"version": 1, "games": {"3": {"finished": 2}, "x": {"finished": 1}}})");
  std::ostringstream log;
  ProfileFiles profile(ProfilePlaces::in(f.path), log);
  EXPECT_EQ(profile.progress(), Progress{});
  EXPECT_NE(log.str().find("games.x: expected a scene number"), std::string::npos) << log.str();
  profile.gameFinished(3, std::nullopt);
  profile.saveChanges();
  EXPECT_TRUE(fs::exists(f.path / "progress.json.bad"));
  EXPECT_EQ(progressFromJson(nlohmann::json::parse(readText(f.path / "progress.json"))).games.at(3).finished, 1);
}

// A disk that cannot take the file (here its folder cannot be made: a file stands in its
// way): one line, however many saves fail, and play goes on with what is in memory.
TEST(ProfileFiles, ASaveThatFailsSaysSoOnceAndPlayGoesOn) {
  Folder f;
  writeText(f.path / "blocked", "a file, not a folder");
  std::ostringstream log;
  ProfileFiles profile(ProfilePlaces::in(f.path / "blocked" / "playroom"), log);
  for (int i = 0; i < 5; ++i) {
    // A fresh change in each round gives every save something to write, so all five really try and
    // fail.
    profile.gameFinished(1, std::nullopt);
    profile.saveChanges();
  }
  EXPECT_EQ(lines(log.str()), 1u) << log.str();
  EXPECT_NE(log.str().find("cannot save the progress"), std::string::npos) << log.str();
  EXPECT_EQ(profile.progress().games.at(1).finished, 5);
}

// A run killed in the middle of a save leaves its temporary file; the next run's save
// clears it away (its process is gone) and leaves another running game's alone.
TEST(KeptFile, ASaveClearsTheTemporaryFilesOfKilledRuns) {
  Folder f;
  // The number in the name is a process id; this one is above the highest Linux hands out.
  fs::path stale = f.path / ".settings.json.999999999.tmp";  // no such process
  // The parent process is surely alive while the test runs, and its id is not the test's own.
  fs::path live = f.path / (".settings.json." + std::to_string(::getppid()) + ".tmp");
  writeText(stale, "{");
  writeText(live, "{");
  EXPECT_EQ(writeKeptFile(f.path / "settings.json", "{}\n", false), "");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_EQ(readText(f.path / "settings.json"), "{}\n");
}

TEST(ProfilePlaces, FollowTheXdgFoldersAndTheirDefaults) {
  // Puts a variable back when the test ends, so later tests in the same process see the
  // environment they started with.
  struct Env {
    const char* name;
    std::string old;
    // Tells an unset variable from one set to "", as `old` is empty for both.
    bool had;
    explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
      // Copied, because a later setenv may invalidate the pointer getenv returned.
      if (had) old = std::getenv(n);
    }
    ~Env() {
      if (had) ::setenv(name, old.c_str(), 1);
      else ::unsetenv(name);
    }
  } home("HOME"), config("XDG_CONFIG_HOME"), data("XDG_DATA_HOME");
  ::setenv("HOME", "/home/kid", 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // With no config folder set and a relative data folder, which does not count, both places fall
  // back to their defaults under HOME.
  std::optional<ProfilePlaces> p = ProfilePlaces::user(nullptr);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->settingsFile, "/home/kid/.config/playroom/settings.json");
  EXPECT_EQ(p->progressFile, "/home/kid/.local/share/playroom/progress.json");
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  p = ProfilePlaces::user(nullptr);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->settingsFile, "/cfg/playroom/settings.json");
  EXPECT_EQ(p->progressFile, "/data/playroom/progress.json");
  ::unsetenv("HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  std::string why;
  // XDG_DATA_HOME is still /data here: one place that cannot be worked out is enough to get none.
  EXPECT_FALSE(ProfilePlaces::user(&why));
  EXPECT_EQ(why, "HOME is not set");
}

}  // namespace
}  // namespace playroom
