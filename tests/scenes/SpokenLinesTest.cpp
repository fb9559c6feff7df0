// SPDX-License-Identifier: GPL-3.0-or-later
// What a child who cannot read hears: every game, opened from the menu's button, says
// its name and how to play before any input; its big speaker button says it again; an
// end panel says its message with a cheer and a burst of stars as it shows, and the
// speaker then repeats that message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

using nlohmann::json;

// Letters only, lower case: "U F O Words!" and "UFO Words" read alike.
std::string letters(const std::string& text) {
  std::string out;
  for (unsigned char c : text)
    if (std::isalpha(c)) out += static_cast<char>(std::tolower(c));
  return out;
}

// The text a clip ("say_words/spelling.wav") is spoken from, from data/speech.
std::string spokenText(const std::string& clip) {
  size_t slash = clip.find('/');
  std::string list = clip.substr(0, slash), file = clip.substr(slash + 1, clip.rfind('.') - slash - 1);
  std::ifstream in(std::string(PLAYROOM_DATA_DIR) + "/speech/" + list + ".txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(file + "|", 0) == 0) return line.substr(file.size() + 1, line.find('|', file.size() + 1) - file.size() - 1);
  return "";
}

std::vector<json> soundsSince(const json& dump, size_t from) {
  std::vector<json> out;
  for (size_t i = from; i < dump["events"].size(); ++i)
    if (dump["events"][i]["type"] == "sound") out.push_back(dump["events"][i]);
  return out;
}

const json& speaker(const json& dump, const std::string& path = "SayAgainButton") { return ScenePlay::object(dump, path); }

struct Opening {
  int scene;
  const char* intro;    // the object that says how to play as the game opens
  const char* speaker;  // the say-again button seen first
};

const Opening kOpenings[] = {
    {1, "Intro", "SayAgainButton"},           {2, "Intro", "SayAgainButton"},
    {3, "Intro", "SayAgainButton"},           {4, "Intro", "SayAgainButton"},
    {5, "Intro", "SayAgainButton"},           {6, "StartPanel/Intro", "SayAgainButton"},
    {7, "StartPanel/Intro", "SayAgainButton"}, {8, "Intro", "SayAgainButton"},
    {9, "Intro", "SayAgainButton"},           {10, "StartPanel/Intro", "SayAgainButton"},
    {11, "Intro", "SayAgainButton"},          {12, "Intro", "SayAgainButton"},
    {13, "Intro", "SayAgainButton"},          {14, "MenuPanel/Intro", "MenuPanel/SayAgainButton"},
    {15, "Intro", "SayAgainButton"},
};

class GameOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(GameOpening, TheMenuButtonBringsTheGameSayingItsNameAndHowToPlayThenTheSpeakerSaysItAgain) {
  const Opening& o = GetParam();
  ScenePlay play(0);
  std::string name = ScenePlay::object(play.play("frames 1"), "Games/Game" + std::to_string(o.scene) + "/Name")["text"];
  json opened = play.play("click Games/Game" + std::to_string(o.scene) + "\nframes 1");
  ASSERT_EQ(opened["scene"], o.scene);

  // The press: the load, the banner down, then the game's first sound is its opening line.
  const auto& events = opened["events"];
  size_t load = 0;
  while (load < events.size() && events[load]["type"] != "load") ++load;
  ASSERT_LT(load, events.size());
  auto said = soundsSince(opened, load);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0]["object"], o.intro);
  std::string clip = ScenePlay::object(opened, o.intro)["parts"]["sound"]["clip"];
  std::string text = spokenText(clip);
  EXPECT_EQ(letters(text).rfind(letters(name), 0), 0u) << clip << " says \"" << text << "\", not first the name " << name;
  EXPECT_GT(letters(text).size(), letters(name).size() + 10) << "and how to play";

  // A big speaker (at least 64 px: 0.8 UI units) that says one of its lines.
  const json& button = speaker(opened, o.speaker);
  EXPECT_GE(button["parts"]["button"]["size"][0].get<float>(), 0.8f);
  EXPECT_GE(button["parts"]["button"]["size"][1].get<float>(), 0.8f);
  EXPECT_EQ(ScenePlay::object(opened, std::string(o.speaker) + "/Icon")["text"], "🔊");
  std::vector<std::string> lines = button["scripts"]["SayAgain"]["lines"];
  size_t before = opened["events"].size();
  json again = play.play(std::string("click ") + o.speaker);
  auto replayed = soundsSince(again, before);
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), replayed[0]["object"]), lines.end()) << replayed[0]["object"];
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

TEST(SpokenLines, AStartPanelSaysItsTitleAndHintBeforeAnyInputAndItsSpeakerThenSaysTheWordShown) {
  ScenePlay play(6);
  json start = play.play("frames 1");
  auto said = soundsSince(start, 0);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0]["frame"], 0);
  std::string text = spokenText(ScenePlay::object(start, "StartPanel/Intro")["parts"]["sound"]["clip"]);
  EXPECT_NE(letters(text).find(letters(ScenePlay::object(start, "StartPanel/Hint")["text"])), std::string::npos) << text;
  // Once the panel is gone, the speaker says the word to type, the one shown.
  json playing = play.play("click StartPanel/StartButton\nframes 1\nclick SayAgainButton");
  std::string said_last = soundsSince(playing, 0).back()["object"];
  ASSERT_EQ(said_last.rfind("Words/", 0), 0u) << said_last;
  EXPECT_TRUE(ScenePlay::object(playing, said_last)["inScene"]);
}

struct Ending {
  int scene;
  std::string script;  // plays the game to its end panel
};

class EndPanel : public ::testing::TestWithParam<Ending> {};

TEST_P(EndPanel, SaysItsMessageWithACheerAndABurstAndTheSpeakerRepeatsIt) {
  ScenePlay play(GetParam().scene);
  json before = play.play("frames 1");
  EXPECT_FALSE(ScenePlay::object(before, "GameOverPanel")["active"]);
  json ended = play.play(GetParam().script);
  ASSERT_TRUE(ScenePlay::object(ended, "GameOverPanel")["active"]);
  int shown = -1;
  for (const auto& e : ended["events"])
    if (e["object"] == "GameOverPanel/Voice") shown = e["frame"];
  ASSERT_GE(shown, 0) << "the message is said";
  std::vector<std::string> atShow;
  for (const auto& e : ended["events"])
    if (e["frame"] == shown && e.contains("object")) atShow.push_back(e["type"].get<std::string>() + ":" + e["object"].get<std::string>());
  for (const char* expected : {"sound:GameOverPanel", "sound:GameOverPanel/Voice", "particles:GameOverPanel/Celebration"})
    EXPECT_NE(std::find(atShow.begin(), atShow.end(), expected), atShow.end()) << expected;
  EXPECT_FALSE(spokenText(ScenePlay::object(ended, "GameOverPanel/Voice")["parts"]["sound"]["clip"]).empty());

  size_t from = ended["events"].size();
  auto replayed = soundsSince(play.play("click SayAgainButton"), from);
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replayed[0]["object"], "GameOverPanel/Voice");
}

INSTANTIATE_TEST_SUITE_P(Games, EndPanel,
                         ::testing::Values(Ending{1, ScenePlay::keyTaps("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + "wait 0.6"},
                                           Ending{2, "type abcdefghijklmnopqrstuvwxyz\nwait 0.6"}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
}  // namespace playroom::testing
