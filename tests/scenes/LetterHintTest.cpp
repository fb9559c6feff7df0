// SPDX-License-Identifier: GPL-3.0-or-later
// Kind feedback on the letter keyboard of the ten typing games, played headless: a wrong
// letter is heard (a soft sound) and changes nothing else; three wrong letters in a row,
// or five seconds without a right one, bring up the hint on the right key, heard too;
// the games that say their word say it again with it. Whatever the hint does, every
// script field and every object but the hint's own stays as in the same play without it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

using nlohmann::json;

const char* const kHint = "Keyboard/Hint";
const char* const kWrongTry = "Keyboard/WrongTry";

struct Game {
  int scene;
  const char* setup;  // script lines before the tries (the race is started first)
  bool saysWord;      // the hint says the word again
};

const Game kGames[] = {
    {1, "frames 2", false},
    {2, "frames 2", false},
    {3, "frames 2", false},
    {4, "frames 2", true},
    {5, "frames 2", false},
    {6, "click StartPanel/StartButton\nwait 1.5", false},
    {7, "click StartPanel/StartButton\nwait 1.5", false},
    {8, "click StartPanel/StartButton\nframes 2", false},
    {9, "frames 2", true},
    {10, "click StartPanel/StartButton\nframes 2", false},
};

// The typing game's script fields in a dump.
const json& gameScript(const json& dump) {
  for (const auto& o : dump["objects"])
    for (const auto& [name, fields] : o["scripts"].items())
      if (fields.contains("letterToType")) return fields;
  throw std::runtime_error("no typing game in the dump");
}

// Letters that type nothing now: none of the word's letters (of an alphabet, the first
// tile's, which is the one to type at the start).
std::string wrongLetters(const json& dump, size_t n) {
  std::set<char> used;
  const json& tiles = gameScript(dump)["letterToType"];
  for (const auto& path : tiles) {
    std::string p = path;
    used.insert(p.back());
    if (tiles.size() == 26) break;
  }
  std::string out;
  for (char c : std::string("QXZJVWYKFB"))
    if (!used.count(c) && out.size() < n) out += c;
  return out;
}

// Sound events of one object, by frame.
std::vector<int> soundFrames(const json& dump, const std::string& object) {
  std::vector<int> frames;
  for (const auto& e : ScenePlay::events(dump, "sound"))
    if (e["object"] == object) frames.push_back(e["frame"]);
  return frames;
}

// The first object, the hint's aside, that differs between two dumps of one scene
// (empty when none does): what the hint must leave alone.
std::string firstChangeBesideTheHint(const json& a, const json& b) {
  const json &x = a["objects"], &y = b["objects"];
  if (x.size() != y.size()) return "the number of objects";
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i]["path"] != kHint && x[i] != y[i]) return x[i].dump() + "\nagainst\n" + y[i].dump();
  return {};
}

json firstDump(int scene, const std::string& setup) {
  ScenePlay p(scene);
  return p.play(setup);
}

TEST(LetterHint, ThreeWrongTapsAreHeardThenTheRightKeyGlowsAndNothingElseChanges) {
  for (const Game& g : kGames) {
    SCOPED_TRACE("scene " + std::to_string(g.scene));
    std::string wrong = wrongLetters(firstDump(g.scene, g.setup), 3);
    ASSERT_EQ(wrong.size(), 3u);
    // The same frames with and without the taps: 3 taps of two frames each, then 20. One
    // play after the other: a scene's singletons are the last loaded one's.
    json a = firstDump(g.scene, std::string(g.setup) + "\n" + ScenePlay::keyTaps(wrong) + "frames 20");
    json b = firstDump(g.scene, std::string(g.setup) + "\nframes 26");

    std::vector<int> wrongs = soundFrames(a, kWrongTry);
    EXPECT_EQ(wrongs.size(), 3u) << "each wrong tap is heard";
    std::vector<int> hints = soundFrames(a, kHint);
    ASSERT_EQ(hints.size(), 1u) << "the hint comes once, after the third";
    ASSERT_FALSE(wrongs.empty());
    EXPECT_GE(hints[0], wrongs.back());
    EXPECT_LE(hints[0], wrongs.back() + 1);
    EXPECT_TRUE(ScenePlay::object(a, kHint)["active"]);
    EXPECT_EQ(gameScript(a), gameScript(b)) << "no field of the game changes";
    EXPECT_EQ(firstChangeBesideTheHint(a, b), "") << "nothing but the hint changes";
    EXPECT_TRUE(soundFrames(b, kWrongTry).empty());
    EXPECT_TRUE(soundFrames(b, kHint).empty());
    EXPECT_FALSE(ScenePlay::object(b, kHint)["active"]);

    // Said again with the hint: the word's own sound, in the hint's frame.
    int wordSaid = 0;
    for (const auto& e : ScenePlay::events(a, "sound"))
      if (e["frame"] == hints[0] && std::string(e["object"]).rfind("Words/", 0) == 0) ++wordSaid;
    EXPECT_EQ(wordSaid, g.saysWord ? 1 : 0);
  }
}

TEST(LetterHint, FiveSecondsWithoutARightLetterBringTheHintWhichGoesWithTheRightKey) {
  for (int scene : {3, 9, 10}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    std::string setup = scene == 10 ? "click StartPanel/StartButton\nframes 1" : "frames 1";
    ScenePlay p(scene);
    json early = p.play(setup + "\nwait 4.8");
    EXPECT_TRUE(soundFrames(early, kHint).empty()) << "not before five seconds";
    json shown = p.play("wait 0.4");
    EXPECT_EQ(soundFrames(shown, kHint).size(), 1u);
    EXPECT_TRUE(ScenePlay::object(shown, kHint)["active"]);
    // Its place is the right key's (the keyboard's children share one frame).
    std::string right = gameScript(shown)["letterToType"][0];
    std::string key = std::string("Keyboard/Key_") + right.back();
    EXPECT_EQ(ScenePlay::object(shown, kHint)["pos"], ScenePlay::object(shown, key)["pos"]);
    // It pulses: its see-through color moves.
    json later = p.play("wait 0.3");
    EXPECT_NE(ScenePlay::object(shown, kHint)["parts"]["image"]["color"], ScenePlay::object(later, kHint)["parts"]["image"]["color"]);
    // The right letter, typed, puts it away; the next letter has five seconds of its own.
    json typed = p.play(std::string("type ") + right.back() + "\nframes 2");
    EXPECT_FALSE(ScenePlay::object(typed, kHint)["active"]);
    EXPECT_EQ(soundFrames(typed, kHint).size(), 1u);
  }
}

TEST(LetterHint, WrongLettersTypedInOneFrameCountEachAndSoundOnce) {
  ScenePlay p(3);
  json a = p.play("frames 2\ntype qxz\nframes 2");
  EXPECT_EQ(soundFrames(a, kWrongTry).size(), 1u);
  EXPECT_EQ(soundFrames(a, kHint).size(), 1u);
  // A right letter resets the count: two more wrong ones bring no second hint.
  json b = p.play("type a\nframes 1\ntype q\nframes 1\ntype x\nframes 2");
  EXPECT_EQ(soundFrames(b, kWrongTry).size(), 3u);
  EXPECT_EQ(soundFrames(b, kHint).size(), 1u);
  EXPECT_FALSE(ScenePlay::object(b, kHint)["active"]);
  // Digits and spaces are no letters: not wrong tries.
  json c = p.play("type 1 2\nframes 2");
  EXPECT_EQ(soundFrames(c, kWrongTry).size(), 3u);
}

TEST(LetterHint, NeitherWrongTriesNorHintsWhileAPanelAsksForAButton) {
  for (int scene : {6, 8, 10}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    ScenePlay p(scene);
    json waiting = p.play("frames 1\n" + ScenePlay::keyTaps("QXZ") + "wait 6");
    EXPECT_TRUE(soundFrames(waiting, kWrongTry).empty());
    EXPECT_TRUE(soundFrames(waiting, kHint).empty());
    EXPECT_FALSE(ScenePlay::object(waiting, kHint)["active"]);
  }
}

}  // namespace
}  // namespace playroom::testing
