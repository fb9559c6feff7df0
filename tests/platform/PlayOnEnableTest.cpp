// SPDX-License-Identifier: GPL-3.0-or-later
// A sound with playOnEnable plays each time its object comes into play (its own flag, an
// ancestor's, a pool copy), never while it is out of play, and a plain sound never plays
// by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

// Checks when sounds start by reading the engine's event log, which played() boils down to the
// paths of the objects that sounded, in order. The log is read from its beginning each time, so
// expected lists and counts include everything heard since the load. Both tests load kScene: one
// switches objects on and off, the other copies one.
std::vector<std::string> played(Engine& e) {
  std::vector<std::string> out;
  for (const auto& ev : e.events().all())
    if (ev.type == "sound") out.push_back(ev.object);
  return out;
}

// Covers the ways to be out of play: CAT and DOG are off themselves, Cheer is on but under a Panel
// that is off. Plain is in play without playOnEnable and must never be heard.
const char* kScene = R"({"objects": [
  {"name": "Shown", "sound": {"clip": "effects/cheer.wav", "playOnEnable": true}},
  {"name": "Plain", "sound": {"clip": "effects/cheer.wav"}},
  {"name": "Words", "children": [
    {"name": "CAT", "active": false, "sound": {"clip": "effects/cheer.wav", "playOnEnable": true}},
    {"name": "DOG", "active": false, "sound": {"clip": "effects/cheer.wav", "playOnEnable": true}}]},
  {"name": "Panel", "active": false, "children": [
    {"name": "Cheer", "sound": {"clip": "effects/cheer.wav", "playOnEnable": true}}]}
]})";

TEST(PlayOnEnable, PlaysEachTimeTheObjectComesIntoPlay) {
  TinyScene t({kScene});
  t.frames(1);
  EXPECT_EQ(played(t.engine()), (std::vector<std::string>{"Shown"})) << "at load: only what is in play, once";

  struct Step {
    const char* what;
    const char* object;
    bool on;
    std::vector<std::string> heard;  // all sounds so far
  };
  // Each step builds on the ones before. CAT is hidden again in the second, so when Words comes
  // back only DOG sounds a second time.
  const Step steps[] = {
      {"a word is shown", "Words/CAT", true, {"Shown", "Words/CAT"}},
      {"it is hidden: silent", "Words/CAT", false, {"Shown", "Words/CAT"}},
      {"the next word is shown", "Words/DOG", true, {"Shown", "Words/CAT", "Words/DOG"}},
      {"the container goes out of play: silent", "Words", false, {"Shown", "Words/CAT", "Words/DOG"}},
      {"and back: the word shown in it says itself again", "Words", true, {"Shown", "Words/CAT", "Words/DOG", "Words/DOG"}},
      {"a panel shown plays its child's cheer", "Panel", true, {"Shown", "Words/CAT", "Words/DOG", "Words/DOG", "Panel/Cheer"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    t.object(s.object).setActive(s.on);
    // The frame gives a late or repeated sound the chance to show up in the log.
    t.frames(1);
    EXPECT_EQ(played(t.engine()), s.heard);
  }
}

TEST(PlayOnEnable, ACopyMadeActivePlays) {
  TinyScene t({kScene});
  t.frames(1);
  GameObject& copy = t.engine().scene()->instantiate(t.object("Words/CAT"));
  // The 1 is Shown, heard at load.
  EXPECT_EQ(played(t.engine()).size(), 1u) << "the copy of an inactive word is inactive";
  copy.setActive(true);
  // No frame runs after setActive, so the sound must be logged within that call.
  EXPECT_EQ(played(t.engine()).size(), 2u) << "at the moment it comes into play";
}

}  // namespace
}  // namespace playroom::testing
