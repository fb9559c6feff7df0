// SPDX-License-Identifier: GPL-3.0-or-later
// The drag-and-drop scenes played through the script interface with down, drag and up:
// one match per puzzle (11 Match Up, 12 Match Animals) and every piece matched (13 Match
// All, 15 Shapes).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/MatchingPlay.h"
#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

using nlohmann::json;

// Events add up over a whole play: a dump holds those of the earlier runs too, so the tests
// compare running totals. With no object given, events of every object count; otherwise an event
// that carries no object is read as "" and left out.
size_t count(const json& dump, const std::string& type, const std::string& object = "") {
  size_t n = 0;
  for (const auto& e : ScenePlay::gameEvents(dump, type)) n += object.empty() || e.value("object", "") == object;
  return n;
}
bool inScene(const json& dump, const std::string& path) { return ScenePlay::object(dump, path)["inScene"]; }
// Fields of one script on the GameManager object, returned as a copy, so the result does not
// depend on how long the dump lives.
json game(const json& dump, const char* script) { return ScenePlay::object(dump, "GameManager")["scripts"][script]; }
// Writes the "x y" pair that follows down, drag and up in a script line; at(7.2f, -0.6f) gives
// "7.2 -0.6". The stream keeps six significant digits, so a position read from a dump may be
// rounded slightly on its way back in.
std::string at(float x, float y) {
  std::ostringstream s;
  s << x << ' ' << y;
  return s.str();
}

// The first SOURCE piece in play.
DumpedPiece firstSource(const json& dump) {
  // Takes the first match in dump order. Matched pieces are skipped because they stay in the scene
  // on top of their place; throwing ends the test at once instead of letting it drag a made-up
  // piece.
  for (const auto& p : matchingPieces(dump))
    if (p.source && p.inScene && !p.connected) return p;
  throw std::runtime_error("no piece in play");
}

// The piece is back at the place it was taken from, with its mover on again.
void expectGlidedBack(ScenePlay& play, const DumpedPiece& piece) {
  // Call this straight after the release: the single frame has to catch the glide while it still
  // runs, and the 0.6 seconds then let it finish. The piece must come from a dump taken before the
  // drag, since its x and y serve as the place to return to.
  json moving = play.play("frames 1");
  EXPECT_TRUE(ScenePlay::object(moving, piece.path)["scripts"]["FollowTarget"]["isRunning"]);
  json back = play.play("wait 0.6");
  DumpedPiece p = pieceAt(matchingPieces(back), piece.path);
  // The glide is held to a small distance, not to equality, unlike the snap onto a place, which is
  // exact.
  EXPECT_LT(std::hypot(p.x - piece.x, p.y - piece.y), 0.05f) << piece.path;
  EXPECT_FALSE(p.connected);
}

// The script name goes with the scene because two different scripts run these games; the shared
// tests read only fields that both have, such as startDraging and currentMatchingItem.
struct Game {
  int scene;
  const char* script;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Game.
void PrintTo(const Game& g, std::ostream* os) { *os << g.scene; }

class EveryMatchingScene : public ::testing::TestWithParam<Game> {};

TEST_P(EveryMatchingScene, APieceSnapsOntoItsPlaceBeforeTheRelease) {
  ScenePlay play(GetParam().scene);
  json start = play.play("frames 1");
  DumpedPiece piece = firstSource(start);
  DumpedPiece place = placeOf(matchingPieces(start), piece);
  // dragLines sends no up, so this dump shows the state with the piece still held: the match is
  // made by the drag alone, and the place has already left the scene.
  json snapped = play.play(dragLines(piece.x, piece.y, place.x, place.y));
  auto pieces = matchingPieces(snapped);
  EXPECT_EQ(pieceAt(pieces, piece.path).x, place.x);
  EXPECT_EQ(pieceAt(pieces, piece.path).y, place.y);
  EXPECT_TRUE(pieceAt(pieces, piece.path).connected);
  EXPECT_TRUE(pieceAt(pieces, place.path).connected);
  EXPECT_FALSE(pieceAt(pieces, place.path).inScene);
  EXPECT_TRUE(game(snapped, GetParam().script)["clickedOnDest"]);
  EXPECT_FALSE(game(snapped, GetParam().script)["startDraging"]);

  // Let go one unit to the right of the place on purpose: a piece still following the pointer
  // would end at place.x + 1. The release only clears clickedOnDest and the current item.
  json released = play.play("up " + at(place.x + 1, place.y) + "\nwait 0.5");
  EXPECT_EQ(pieceAt(matchingPieces(released), piece.path).x, place.x);
  EXPECT_FALSE(game(released, GetParam().script)["clickedOnDest"]);
  EXPECT_TRUE(game(released, GetParam().script)["currentMatchingItem"].is_null());

  // A matched piece keeps its collider off: a press on it finds nothing to pick up.
  json again = play.play("down " + at(place.x, place.y));
  EXPECT_FALSE(game(again, GetParam().script)["startDraging"]);
  EXPECT_TRUE(game(again, GetParam().script)["currentMatchingItem"].is_null());
}

TEST_P(EveryMatchingScene, APieceLetGoOnAWrongPlaceGlidesBack) {
  ScenePlay play(GetParam().scene);
  json start = play.play("frames 1");
  DumpedPiece piece = firstSource(start);
  DumpedPiece wrong = wrongPlaceFor(matchingPieces(start), piece);
  play.run(dragLines(piece.x, piece.y, wrong.x, wrong.y) + "up " + at(wrong.x, wrong.y));
  expectGlidedBack(play, piece);
  json after = play.play("frames 1");
  // A place leaves the scene when it is matched, so one still in the scene was not used up by the
  // wrong piece.
  EXPECT_TRUE(pieceAt(matchingPieces(after), wrong.path).inScene);
  // Heard, softly: the one sound is the wrong try's, not the cheer.
  std::vector<json> sounds = ScenePlay::gameEvents(after, "sound");
  // The total covers the whole play from its first frame, so a cheer at any moment before this
  // would make it two.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["object"], "GameManager/WrongTry");
}

TEST_P(EveryMatchingScene, APieceLetGoOnEmptySpaceGlidesBackAndCanBeDraggedAgain) {
  ScenePlay play(GetParam().scene);
  json start = play.play("frames 1");
  DumpedPiece piece = firstSource(start);
  // The test counts on this point lying clear of the pieces and places in all four scenes; a place
  // under it would turn the release into a wrong try with a sound.
  play.run(dragLines(piece.x, piece.y, 7.2f, -0.6f) + "up 7.2 -0.6");
  expectGlidedBack(play, piece);
  EXPECT_EQ(count(play.dumps.back(), "sound"), 0u) << "let go on nothing is no wrong try";
  // Its collider is on again: the next press picks it up.
  json again = play.play("down " + at(piece.x, piece.y));
  EXPECT_TRUE(game(again, GetParam().script)["startDraging"]);
}

TEST_P(EveryMatchingScene, ADraggedPieceKeepsThePointWhereItWasGrabbed) {
  ScenePlay play(GetParam().scene);
  DumpedPiece piece = firstSource(play.play("frames 1"));
  // Grabbed 0.5 right of and 0.25 below its center, the piece keeps that offset: with the pointer
  // at (6.5, -0.75) its center is at 6.5 - 0.5 = 6.0 and -0.75 + 0.25 = -0.5. A piece that jumped
  // to the pointer would show 6.5 and -0.75.
  json held = play.play("down " + at(piece.x + 0.5f, piece.y - 0.25f) + "\ndrag 6.5 -0.75");
  const json& pos = ScenePlay::object(held, piece.path)["pos"];
  EXPECT_NEAR(pos[0].get<float>(), 6.0f, 1e-5f);
  EXPECT_NEAR(pos[1].get<float>(), -0.5f, 1e-5f);
  EXPECT_EQ(pos[2], 0);
}

TEST_P(EveryMatchingScene, APressOnAPlaceStartsNoDrag) {
  ScenePlay play(GetParam().scene);
  json start = play.play("frames 1");
  DumpedPiece place = placeOf(matchingPieces(start), firstSource(start));
  json pressed = play.play("down " + at(place.x, place.y) + "\ndrag 0 0");
  // The press does select the place as the current item; what it must not do is start a drag. The
  // release then drops the selection.
  EXPECT_EQ(game(pressed, GetParam().script)["currentMatchingItem"], place.path);
  EXPECT_FALSE(game(pressed, GetParam().script)["startDraging"]);
  json released = play.play("up 0 0");
  EXPECT_TRUE(game(released, GetParam().script)["currentMatchingItem"].is_null());
  // Pieces are paired by path, not by their order in the dump, and each is compared with its state
  // before the press.
  for (const auto& p : matchingPieces(released)) {
    DumpedPiece before = pieceAt(matchingPieces(start), p.path);
    EXPECT_EQ(p.x, before.x) << p.path;
    EXPECT_EQ(p.inScene, before.inScene) << p.path;
  }
}

// The suffix becomes part of the test name, where GoogleTest wants letters and digits, hence
// "Scene11" and not the bare parameter.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryMatchingScene,
                         ::testing::Values(Game{11, "DragDropMatchingItem"}, Game{12, "DragDropMatchingItem"},
                                           Game{13, "GameManager13"}, Game{15, "GameManager13"}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

// ---- One match per puzzle ----------------------------------------------------------

class OneMatchScene : public ::testing::TestWithParam<int> {};

TEST_P(OneMatchScene, EachMatchCheersAndTheNextPuzzleComesTwoSecondsLater) {
  ScenePlay play(GetParam());
  json start = play.play("frames 1");
  json matched = play.play(solveLines(start));
  EXPECT_EQ(count(matched, "sound", "Cheer"), 1u);
  EXPECT_EQ(count(matched, "particles", "WinParticles"), 1u);
  // The two waits add up: 1.8 seconds after the match the first puzzle is still up, and at 2.1 the
  // second has come.
  EXPECT_EQ(game(play.play("wait 1.8"), "DragDropMatchingItem")["index"], 0);
  EXPECT_EQ(game(play.play("wait 0.3"), "DragDropMatchingItem")["index"], 1);
}

TEST_P(OneMatchScene, AWholeGameEndsOnTheCompletionPanelWithOneInterstitial) {
  ScenePlay play(GetParam());
  json dump = play.play("frames 1");
  int puzzles = 0;
  // The cap of 30 ends the loop when the panel never comes, so that the checks below fail instead
  // of the test hanging. The wait of 2.1 seconds outlasts the two-second pause before the next
  // puzzle.
  while (!inScene(dump, "CompletedPanel") && puzzles < 30) {
    dump = play.play(solveLines(dump) + "wait 2.1");
    ++puzzles;
  }
  EXPECT_GE(puzzles, 10);
  EXPECT_TRUE(inScene(dump, "CompletedPanel"));
  // The index moves on after the last puzzle too, so it ends equal to the number solved, one past
  // the last valid position.
  EXPECT_EQ(game(dump, "DragDropMatchingItem")["index"], puzzles);
  EXPECT_EQ(count(dump, "interstitial"), 1u);
  // Each match gives one burst of particles and the end of the game one more, while the cheer
  // sounds for the matches alone.
  EXPECT_EQ(count(dump, "particles", "WinParticles"), static_cast<size_t>(puzzles) + 1);
  EXPECT_EQ(count(dump, "sound", "Cheer"), static_cast<size_t>(puzzles));
  for (const auto& p : matchingPieces(dump)) EXPECT_FALSE(p.inScene) << p.path;

  json home = play.play("click CompletedPanel/Card/HomeButton");
  ASSERT_EQ(count(home, "load"), 1u);
  EXPECT_EQ(ScenePlay::events(home, "load")[0]["scene"], 0);
  EXPECT_EQ(count(home, "interstitial"), 2u);  // the home convention's, after the load
}

TEST_P(OneMatchScene, PlayAgainReloadsItsOwnScene) {
  ScenePlay play(GetParam());
  json dump = play.play("frames 1");
  for (int i = 0; i < 30 && !inScene(dump, "CompletedPanel"); ++i) dump = play.play(solveLines(dump) + "wait 2.1");
  json again = play.play("click CompletedPanel/Card/PlayAgainButton");
  ASSERT_EQ(count(again, "load"), 1u);
  EXPECT_EQ(ScenePlay::events(again, "load")[0]["scene"], GetParam());
  EXPECT_EQ(count(again, "interstitial"), 1u);  // only the completion's
  // The counts above run on across the reload, but the scene itself starts afresh: first puzzle,
  // nothing matched.
  EXPECT_EQ(game(again, "DragDropMatchingItem")["index"], 0);
  for (const auto& p : matchingPieces(again)) EXPECT_FALSE(p.connected) << p.path;
}

INSTANTIATE_TEST_SUITE_P(Scenes, OneMatchScene, ::testing::Values(11, 12),
                         [](const auto& info) { return "Scene" + std::to_string(info.param); });

// ---- Every piece matched -----------------------------------------------------------

class MatchAllScene : public ::testing::TestWithParam<int> {};

TEST_P(MatchAllScene, EachMatchSaysItsPieceOnlyTheCheerComesAFrameAfterTheLast) {
  ScenePlay play(GetParam());
  json dump = play.play("frames 1");
  auto pieces = matchingPieces(dump);
  std::vector<DumpedPiece> sources;
  for (const auto& p : pieces)
    if (p.source && p.inScene) sources.push_back(p);
  ASSERT_GE(sources.size(), 3u);
  // Stops one short of the end: the last piece is matched on its own below, to watch the cheer
  // arrive. Positions come from the first dump, taken before anything moved.
  for (size_t i = 0; i + 1 < sources.size(); ++i) {
    const auto& place = placeOf(pieces, sources[i]);
    dump = play.play(dragLines(sources[i].x, sources[i].y, place.x, place.y) + "up " + at(place.x, place.y));
  }
  // Each match says what its piece is, and nothing else sounds.
  EXPECT_EQ(count(dump, "sound"), sources.size() - 1);
  for (size_t i = 0; i + 1 < sources.size(); ++i) EXPECT_EQ(count(dump, "sound", sources[i].path), 1u) << sources[i].path;
  const auto& last = sources.back();
  const auto& place = placeOf(pieces, last);
  // Again without an up. In this dump the last piece is matched and has said its name, but
  // matchDone is still off; the check that finds the puzzle complete comes in the next frame.
  json snapped = play.play(dragLines(last.x, last.y, place.x, place.y));
  EXPECT_TRUE(pieceAt(matchingPieces(snapped), last.path).connected);
  EXPECT_EQ(count(snapped, "sound"), sources.size());
  EXPECT_EQ(count(snapped, "sound", last.path), 1u);
  EXPECT_FALSE(game(snapped, "GameManager13")["matchDone"]);
  json cheered = play.play("frames 1");
  EXPECT_EQ(count(cheered, "sound", "Cheer"), 1u);
  EXPECT_EQ(count(cheered, "particles", "WinParticles"), 1u);
  EXPECT_TRUE(game(cheered, "GameManager13")["matchDone"]);

  // The release during the wait is not handled; the routine clears the match state.
  json waiting = play.play("up " + at(place.x, place.y) + "\nwait 1");
  EXPECT_TRUE(game(waiting, "GameManager13")["clickedOnDest"]);
  EXPECT_EQ(game(waiting, "GameManager13")["currentMatchingItem"], last.path);
  // With the second already waited this is past the two-second pause, so the routine has cleared
  // the state and moved to the next puzzle. The cheer count stays at one because that puzzle has
  // unmatched pieces.
  json next = play.play("wait 1.1");
  EXPECT_FALSE(game(next, "GameManager13")["clickedOnDest"]);
  EXPECT_FALSE(game(next, "GameManager13")["matchDone"]);
  EXPECT_EQ(game(next, "GameManager13")["index"], 1);
  EXPECT_EQ(count(next, "sound", "Cheer"), 1u);
}

TEST_P(MatchAllScene, APieceLetGoOnAnotherPieceGlidesBack) {
  ScenePlay play(GetParam());
  json start = play.play("frames 1");
  std::vector<DumpedPiece> sources;
  for (const auto& p : matchingPieces(start))
    if (p.source && p.inScene) sources.push_back(p);
  // The target is another source piece of the same puzzle, not a place, so no match can come of
  // it.
  play.run(dragLines(sources[0].x, sources[0].y, sources[1].x, sources[1].y) + "up " + at(sources[1].x, sources[1].y));
  expectGlidedBack(play, sources[0]);
  json after = play.play("frames 1");
  EXPECT_EQ(pieceAt(matchingPieces(after), sources[1].path).x, sources[1].x);  // the other one never moved
}

TEST_P(MatchAllScene, AWholeGameEndsOnThePanelWithACheerMoreAndNoAd) {
  ScenePlay play(GetParam());
  json dump = play.play("frames 1");
  int puzzles = 0;
  // Leaves the last puzzle unsolved, since its ending is followed step by step below; with six
  // puzzles the loop stops at index 5 after solving five.
  while (game(dump, "GameManager13")["index"] < game(dump, "GameManager13")["puzzleList"].size() - 1 && puzzles < 30) {
    dump = play.play(solveLines(dump) + "wait 2.1");
    ++puzzles;
  }
  EXPECT_GE(puzzles + 1, 6);
  // The last puzzle: its cheer, then two seconds later the panel.
  dump = play.play(solveLines(dump) + "frames 1");
  size_t cheers = count(dump, "sound", "Cheer");
  EXPECT_EQ(cheers, static_cast<size_t>(puzzles) + 1);
  // The routine resumes in the frame two seconds after the cheer's; the check of the
  // frame after that finds no piece left.
  json panel = play.play("wait 1.98");
  EXPECT_TRUE(inScene(panel, "CompletedPanel"));
  EXPECT_FALSE(game(panel, "GameManager13")["matchDone"]);
  // The next frame finds no piece in play: one more cheer, and a routine that changes nothing.
  json finishing = play.play("frames 1");
  EXPECT_EQ(count(finishing, "sound", "Cheer"), cheers + 1);
  EXPECT_TRUE(game(finishing, "GameManager13")["matchDone"]);
  // Waits past another two-second pause and presses once, to show that the game is at rest: the
  // press selects nothing, matchDone stays on and the extra cheer is not repeated frame after
  // frame.
  json finished = play.play("wait 2.5\ndown 0 -2.85\nup 0 -2.85\nwait 1");
  EXPECT_EQ(count(finished, "sound", "Cheer"), cheers + 1);
  EXPECT_TRUE(game(finished, "GameManager13")["matchDone"]);
  EXPECT_TRUE(game(finished, "GameManager13")["currentMatchingItem"].is_null());
  EXPECT_TRUE(inScene(finished, "CompletedPanel"));
  EXPECT_EQ(count(finished, "interstitial"), 0u);

  json home = play.play("click CompletedPanel/Card/HomeButton");
  ASSERT_EQ(count(home, "load"), 1u);
  EXPECT_EQ(ScenePlay::events(home, "load")[0]["scene"], 0);
  EXPECT_EQ(count(home, "interstitial"), 0u);
}

TEST_P(MatchAllScene, TheCornerHomeButtonLeavesWithoutAnAd) {
  ScenePlay play(GetParam());
  // Leaves from the middle of a game by the scene's own HomeButton, a different object from the
  // one on the completion panel.
  json home = play.play("click HomeButton");
  ASSERT_EQ(count(home, "load"), 1u);
  EXPECT_EQ(ScenePlay::events(home, "load")[0]["scene"], 0);
  EXPECT_EQ(count(home, "interstitial"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MatchAllScene, ::testing::Values(13, 15),
                         [](const auto& info) { return "Scene" + std::to_string(info.param); });

// A plain TEST, run once and for scene 11 only. GoogleTest lists it under OneMatchScene, apart
// from the parameterized tests, whose suite name carries the prefix "Scenes/"; a filter on one
// does not pick up the other.
TEST(OneMatchScene, TheCornerHomeButtonLeavesWithAnAd) {
  ScenePlay play(11);
  json home = play.play("click HomeButton");
  ASSERT_EQ(count(home, "load"), 1u);
  EXPECT_EQ(count(home, "interstitial"), 1u);
}

}  // namespace
}  // namespace playroom::testing
