// SPDX-License-Identifier: GPL-3.0-or-later
// What the binary keeps between runs (--profile DIR): a word game played to its end
// shows on the next run's menu as a star and in the dump's progress; a painted picture
// has its colors back; the child lock turns escape on the menu into the grown-ups'
// gate. Without --profile a scripted run keeps nothing at all, and a kill at any moment
// of a save leaves a file that reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "CliSupport.h"

extern char** environ;

namespace {

using namespace playroom::cli;
using nlohmann::json;

// The last dump line of a headless run of the script on the scene, kept in profile.
json play(const TempDir& t, int scene, const std::string& script, const fs::path& profile, std::string* log = nullptr) {
  fs::path file = t.write("s" + std::to_string(scene) + ".script", script);
  std::string args = "--headless --scene " + std::to_string(scene) + " --script " + file.string();
  if (!profile.empty()) args += " --profile " + profile.string();
  Result r = runPlayroom(args);
  EXPECT_EQ(r.code, 0) << r.out;
  if (log) *log = r.out;
  std::istringstream lines(r.out);
  json last;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') last = json::parse(line);
  return last;
}

const json& object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o;
  static const json none;
  ADD_FAILURE() << "no object " << path;
  return none;
}

// Every word of picture words typed, each followed by the wait for the next one.
std::string wholePictureWords(const TempDir& t) {
  json first = play(t, 3, "frames 1\ndump\n", {});
  std::string script = "frames 1\n";
  for (const json& path : object(first, "GameManager")["scripts"]["GameManager3"]["WordsContainer"]) {
    std::string word = path.get<std::string>().substr(path.get<std::string>().rfind('/') + 1);
    for (char c : word) script += std::string("type ") + char(std::tolower(static_cast<unsigned char>(c))) + "\n";
    script += "wait 1.6\n";
  }
  return script + "dump\n";
}

TEST(ProfileRun, AFinishedWordGameShowsOnTheNextRunsMenu) {
  TempDir t;
  fs::path profile = t.path() / "profile";
  json end = play(t, 3, wholePictureWords(t), profile);
  ASSERT_TRUE(object(end, "GameOverPanel")["active"].get<bool>());
  EXPECT_EQ(end["progress"]["games"]["3"]["finished"], 1);
  json menu = play(t, 0, "frames 1\ndump\n", profile);
  EXPECT_EQ(menu["progress"]["games"]["3"]["finished"], 1);
  EXPECT_EQ(object(menu, "Games/Game3/Stars")["text"], "\xE2\xAD\x90");
  EXPECT_EQ(object(menu, "Games/Game4/Stars")["text"], "");
  // Played again: two stars.
  play(t, 3, wholePictureWords(t), profile);
  EXPECT_EQ(play(t, 0, "frames 1\ndump\n", profile)["progress"]["games"]["3"]["finished"], 2);
  EXPECT_EQ(object(play(t, 0, "frames 1\ndump\n", profile), "Games/Game3/Stars")["text"], "\xE2\xAD\x90\xE2\xAD\x90");
}

TEST(ProfileRun, APaintedPictureHasItsColorsBackAndCanStartAgain) {
  TempDir t;
  fs::path profile = t.path() / "profile";
  json painted = play(t, 14,
                      "frames 2\nclick MenuPanel/Pictures/House\nclick Tools/Palette/Red\ndown -2.525 1.25\nup -2.525 1.25\n"
                      "click Tools/BackButton\ndump\n",
                      profile);
  json roof = object(painted, "Levels/House/roof")["color"];
  ASSERT_NE(roof, json({1, 1, 1, 1})) << "the tap painted the roof";
  EXPECT_EQ(painted["progress"]["pictures"]["House"]["roof"], roof);
  json again = play(t, 14, "frames 2\ndump\n", profile);
  EXPECT_EQ(object(again, "Levels/House/roof")["color"], roof);
  json cleared = play(t, 14, "frames 2\nclick MenuPanel/Pictures/House\nclick StartAgainButton\nclick Yes, clear it\ndump\n", profile);
  EXPECT_EQ(object(cleared, "Levels/House/roof")["color"], json({1, 1, 1, 1}));
  EXPECT_FALSE(cleared["progress"]["pictures"].contains("House"));
  EXPECT_EQ(object(play(t, 14, "frames 2\ndump\n", profile), "Levels/House/roof")["color"], json({1, 1, 1, 1}));
}

// The gear, then the gate's hand held for more than three seconds.
const char* kThroughTheGate = "frames 1\nclick Gear\ndown 0 -0.3\nframes 190\nup 0 -0.3\n";

TEST(ProfileRun, TheChildLockTurnsEscapeIntoTheGate) {
  TempDir t;
  fs::path profile = t.path() / "profile";
  json set = play(t, 0, std::string(kThroughTheGate) + "click Child lock: off\ndump\n", profile);
  EXPECT_TRUE(object(set, "Corner")["inScene"].get<bool>());
  EXPECT_EQ(set["settings"]["childLock"], true);

  json locked = play(t, 0, "frames 1\nkey escape\nframes 2\ndump\n", profile);
  EXPECT_FALSE(locked["quit"].get<bool>());
  EXPECT_TRUE(object(locked, "Gate")["inScene"].get<bool>());
  EXPECT_FALSE(object(locked, "Corner")["inScene"].get<bool>());
  // Through the gate, the escape's quit goes ahead.
  json passed = play(t, 0, "frames 1\nkey escape\ndown 0 -0.3\nframes 190\nup 0 -0.3\nframes 1\ndump\n", profile);
  EXPECT_TRUE(passed.is_null()) << "the run quit before its dump";
  // Unlocked (no profile), escape quits at once.
  EXPECT_TRUE(play(t, 0, "frames 1\nkey escape\ndump\n", {}).is_null());
}

TEST(ProfileRun, TheCornersSettingsTakeEffectAndAreKept) {
  TempDir t;
  fs::path profile = t.path() / "profile";
  json quick = play(t, 0, "frames 1\nclick Gear\ndown 0 -0.3\nframes 30\nup 0 -0.3\nframes 1\ndump\n", profile);
  EXPECT_TRUE(object(quick, "Gate")["inScene"].get<bool>()) << "half a second of holding does not pass";
  EXPECT_FALSE(fs::exists(profile)) << "nothing written before a change";
  json set = play(t, 0, std::string(kThroughTheGate) + "click Sound: on\nclick Ads: shown\nclick Corner/VolumeDown\ndump\n", profile);
  EXPECT_EQ(set["settings"], json({{"version", 1}, {"volume", 0.9}, {"muted", true}, {"adsShown", false}, {"childLock", false}}));
  EXPECT_EQ(object(set, "Corner/Volume")["text"], "Volume 90%");
  json next = play(t, 0, "frames 1\ndump\n", profile);
  EXPECT_EQ(next["settings"], set["settings"]);
  EXPECT_FALSE(fs::exists(profile / "progress.json"));
  // Muted: the games' sounds are still asked for (the dump's events), none is heard.
  json game = play(t, 1, "frames 1\ntype a\nframes 1\ndump\n", profile);
  EXPECT_EQ(countEvents(game, "sound"), 1);
}

TEST(ProfileRun, ClearingTheProgressAsksOnceMore) {
  TempDir t;
  fs::path profile = t.path() / "profile";
  play(t, 1, "type abcdefghijklmnopqrstuvwxyz\nwait 2\n", profile);
  json asked = play(t, 0, std::string(kThroughTheGate) + "click Clear progress\ndump\nclick No, keep\ndump\n", profile);
  EXPECT_EQ(asked["progress"]["games"]["1"]["finished"], 1);
  json cleared = play(t, 0, std::string(kThroughTheGate) + "click Clear progress\nclick Yes, forget\ndump\n", profile);
  EXPECT_EQ(cleared["progress"], json({{"version", 1}, {"games", json::object()}, {"pictures", json::object()}}));
  EXPECT_EQ(object(cleared, "Games/Game1/Stars")["text"], "");
}

// A scripted run without --profile writes nowhere: not in HOME, not in the XDG folders.
TEST(ProfileRun, AScriptedRunWithoutAProfileKeepsNothing) {
  TempDir t;
  fs::path script = t.write("s.script", std::string(kThroughTheGate) + "click Sound: on\nclick Child lock: off\n");
  fs::path home = t.path() / "home";
  fs::create_directories(home);
  Result r = runPlayroom("--headless --script " + script.string(), "-u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME=" + home.string());
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(fs::is_empty(home));
}

// Killed (SIGKILL) at random moments while it saves again and again: whatever stands
// at the file's place afterwards reads as a whole settings file.
TEST(ProfileRun, AKillDuringASaveNeverLeavesAFileThatDoesNotRead) {
  TempDir t;
  std::string script = kThroughTheGate;
  for (int i = 0; i < 3000; ++i) script += "click Corner/Mute\n";
  fs::path file = t.write("saves.script", script);
  fs::path profile = t.path() / "profile";
  fs::path settings = profile / "settings.json";
  std::mt19937 random(20261230);
  int killedWhileSaving = 0;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> args = {PLAYROOM_BINARY, "--headless", "--script", file.string(), "--profile", profile.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // Once its saves have begun (the first round makes the file; later ones change it),
    // a random moment within the next few dozen saves.
    auto before = fs::exists(settings) ? fs::last_write_time(settings) : fs::file_time_type{};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code ec;
      if (fs::exists(settings, ec) && fs::last_write_time(settings, ec) != before) break;
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the run ended before it saved";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    killedWhileSaving += WIFSIGNALED(status);
    std::ifstream in(settings);
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "round " << round << ": " << text.str();
    EXPECT_EQ(j["version"], 1);
    EXPECT_TRUE(j["muted"].is_boolean());
  }
  EXPECT_GT(killedWhileSaving, 15) << "most rounds were killed mid-run";
}

}  // namespace
