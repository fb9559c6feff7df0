// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of both matching games on a tiny board, where pieces can be placed as the
// shipped scenes never place them: a piece lying on its own place, two pairs in one
// puzzle, a puzzle without pieces, a piece outside the puzzles.
#include <gtest/gtest.h>

#include <string>

#include "matching/FollowTarget.h"
#include "matching/GameManager13.h"
#include "matching/MatchingItem.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/parts/Camera.h"
#include "platform/physics/Collider2D.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

std::string source(const std::string& puzzle, const std::string& name, int id, const char* pos) {
  return R"({"name": ")" + name + R"(Start", "pos": )" + pos + R"(},
    {"name": ")" + name + R"(", "tag": "MatchingItem", "pos": )" + pos +
         R"(, "collider": {"shape": "circle", "radius": 1},
     "scripts": {"MatchingItem": {"id": )" + std::to_string(id) + R"(},
                 "FollowTarget": {"target": "Puzzles/)" + puzzle + "/" + name + R"(Start", "followX": true, "followY": true}}})";
}
std::string place(const std::string& name, int id, const char* pos) {
  return R"({"name": ")" + name + R"(", "tag": "MatchingItem", "pos": )" + pos +
         R"(, "collider": {"shape": "circle", "radius": 1}, "scripts": {"MatchingItem": {"id": )" + std::to_string(id) +
         R"(, "itemType": 1}}})";
}

// P1: two pairs; P2: a piece lying half on its own place (the piece comes first, so
// the point ray cast reports it where both overlap); P3: one pair; P4 (match-all only): empty.
std::string board(const std::string& script, const std::string& extraPuzzle = "", const std::string& outside = "") {
  return R"({"objects": [
    {"name": "Main Camera", "pos": [0, 0, -10], "camera": {"orthographicSize": 5}},
    {"name": "Puzzles", "children": [
      {"name": "P1", "children": [)" + source("P1", "A", 1, "[-4, -3]") + ", " + place("APlace", 1, "[-4, 2]") + ", " +
         source("P1", "B", 2, "[4, -3]") + ", " + place("BPlace", 2, "[4, 2]") + R"(]},
      {"name": "P2", "children": [)" + source("P2", "C", 3, "[0, 0]") + ", " + place("CPlace", 3, "[1, 0]") + R"(]},
      {"name": "P3", "children": [)" + source("P3", "D", 4, "[-4, -3]") + ", " + place("DPlace", 4, "[4, 2]") + "]}" +
         extraPuzzle + R"(]},)" + outside + R"(
    {"name": "Fx", "particles": {}},
    {"name": "Cheer", "sound": {"clip": "effects/cheer.wav"}},
    {"name": "Panel", "active": false},
    {"name": "Game", "scripts": {")" + script + R"(": {"winParticles": "Fx", "kidsChill": "Cheer", "puzzleGO": "Puzzles", "completedPanel": "Panel"}}}
  ]})";
}

// Pointer input at world points, as a finger gives it.
void pointer(TinyScene& t, PointerEvent::Kind kind, float x, float y, int frames = 1) {
  Vec2 screen = t.engine().scene()->mainCamera()->worldToScreen({x, y, 0});
  t.engine().input().queuePointer({kind, screen});
  t.frames(frames);
}
void drag(TinyScene& t, float fromX, float fromY, float toX, float toY) {
  pointer(t, PointerEvent::Down, fromX, fromY);
  pointer(t, PointerEvent::Move, (fromX + toX) / 2, (fromY + toY) / 2 - 0.5f);
  pointer(t, PointerEvent::Move, toX, toY);
}
size_t events(TinyScene& t, const std::string& type) {
  size_t n = 0;
  for (const Event& e : t.engine().events().all()) n += e.type == type;
  return n;
}
bool connected(TinyScene& t, const std::string& path) { return t.object(path).get<MatchingItem>()->connected; }
// Both pairs of P1 dragged home and let go; the last release is followed by more frames.
void matchBothPairsOfP1(TinyScene& t, int framesAfter = 1) {
  drag(t, -4, -3, -4, 2);
  pointer(t, PointerEvent::Up, -4, 2);
  drag(t, 4, -3, 4, 2);
  pointer(t, PointerEvent::Up, 4, 2, framesAfter);
}

TEST(DragDropRules, TwoMatchesWithinTheWaitAdvanceTwoPuzzles) {
  TinyScene t({board("DragDropMatchingItem")});
  t.frames(1);
  matchBothPairsOfP1(t);
  EXPECT_EQ(events(t, "sound"), 2u);
  EXPECT_EQ(events(t, "particles"), 2u);
  t.frames(120);
  EXPECT_FALSE(t.object("Puzzles/P1").activeSelf());
  EXPECT_FALSE(t.object("Puzzles/P2").activeSelf());
  EXPECT_TRUE(t.object("Puzzles/P3").activeSelf());
  EXPECT_FALSE(t.object("Panel").activeSelf());
}

TEST(DragDropRules, APressInsideAPieceAndItsPlaceMatchesInThatFrame) {
  TinyScene t({board("DragDropMatchingItem")});
  t.frames(1);
  drag(t, -4, -3, -4, 2);  // P1's first pair; its routine shows P2 two seconds later
  pointer(t, PointerEvent::Up, -4, 2, 125);
  ASSERT_TRUE(t.object("Puzzles/P2").activeSelf());
  pointer(t, PointerEvent::Down, 0.5f, 0);  // inside C and inside CPlace
  EXPECT_TRUE(connected(t, "Puzzles/P2/C"));
  EXPECT_FALSE(t.object("Puzzles/P2/CPlace").activeSelf());
  EXPECT_EQ(t.object("Puzzles/P2/C").position(), (Vec3{1, 0, 0}));
}

TEST(DragDropRules, APressAndAReleaseInOneFrameCountAsAPressAndTheDragLastsToTheNextRelease) {
  TinyScene t({board("DragDropMatchingItem")});
  t.frames(1);
  Vec2 screen = t.engine().scene()->mainCamera()->worldToScreen({-4, -3, 0});
  t.engine().input().queuePointer({PointerEvent::Down, screen});
  t.engine().input().queuePointer({PointerEvent::Up, screen});
  t.frames(1);
  // Picked up: mover and collider off while it is dragged.
  GameObject& a = t.object("Puzzles/P1/A");
  EXPECT_FALSE(a.get<Collider2D>()->enabled);
  EXPECT_FALSE(a.get<FollowTarget>()->isRunning);
  t.frames(1);  // the release, kept for this frame
  EXPECT_TRUE(a.get<Collider2D>()->enabled);
  EXPECT_TRUE(a.get<FollowTarget>()->isRunning);
}

TEST(MatchAllRules, APuzzleWithoutPiecesIsDoneInItsFirstFrame) {
  TinyScene t({board("GameManager13", R"(, {"name": "P4"})")});
  t.frames(1);
  matchBothPairsOfP1(t, 125);
  pointer(t, PointerEvent::Down, 0.5f, 0);  // P2: the piece on its place matches at the press
  pointer(t, PointerEvent::Up, 0.5f, 0, 125);
  drag(t, -4, -3, 4, 2);
  pointer(t, PointerEvent::Up, 4, 2);
  for (int i = 0; i < 200 && !t.object("Puzzles/P4").activeSelf(); ++i) t.frames(1);
  ASSERT_TRUE(t.object("Puzzles/P4").activeSelf());
  EXPECT_EQ(events(t, "sound"), 3u);
  t.frames(1);
  EXPECT_EQ(events(t, "sound"), 4u);
  EXPECT_TRUE(t.object("Game").get<GameManager13>()->matchDone);
}

TEST(MatchAllRules, AnActivePieceOutsideThePuzzlesKeepsThePuzzleUnfinished) {
  TinyScene t({board("GameManager13", "", R"({"name": "Stray", "tag": "MatchingItem", "pos": [7, 4], "scripts": {"MatchingItem": {"id": 9}}},)")});
  t.frames(1);
  matchBothPairsOfP1(t, 200);
  EXPECT_EQ(events(t, "sound"), 0u);
  EXPECT_TRUE(t.object("Puzzles/P1").activeSelf());
  t.object("Stray").get<MatchingItem>()->connected = true;
  t.frames(1);
  EXPECT_EQ(events(t, "sound"), 1u);
}

TEST(MatchAllRules, NoDragBeginsDuringTheWait) {
  TinyScene t({board("GameManager13")});
  t.frames(1);
  matchBothPairsOfP1(t);  // the check of the last release's frame finds P1 done
  ASSERT_TRUE(t.object("Game").get<GameManager13>()->matchDone);
  // A piece put in play during the wait cannot be picked up.
  t.object("Puzzles/P3").setActive(true);
  drag(t, -4, -3, 0, 0);
  EXPECT_EQ(t.object("Puzzles/P3/D").position(), (Vec3{-4, -3, 0}));
}

}  // namespace
}  // namespace playroom::testing
