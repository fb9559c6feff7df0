// SPDX-License-Identifier: GPL-3.0-or-later
// The shared letter keyboard on small fixtures: the variants the alphabet scenes do not
// show (first match, hidden letter) and word set-up.
#include <gtest/gtest.h>

#include "platform/parts/Button.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "support/TinyScene.h"
#include "typing/WordTypingGame.h"

namespace playroom::testing {
namespace {

// A word game with a cursor (first match, step +1) or, with `hidden`, the hidden-letter
// variant; it records its matches.
class ProbeWordGame : public Script<ProbeWordGame, WordTypingGame> {
 public:
  PLAYROOM_SCRIPT(ProbeWordGame);
  bool hidden = false;
  std::string matched;
  void fields(FieldVisitor& f) override {
    keyboardFields(f, true);
    wordFields(f);
    f("hidden", hidden);
  }
  void start() override {
    IntLettersPressed();
    readWords();
    WordGenerationFun();
    wireHomeButton();
  }
  void update() override { RealKeyboard(); }

 protected:
  Variant variant() const override { return hidden ? Variant::HiddenLetter : Variant::FirstMatch; }
  WordSetup wordSetup() const override {
    if (hidden) return {WordSetup::Cursor::None, {}, std::nullopt};
    return {WordSetup::Cursor::FirstTileXY, {}, Color::opaqueBlack()};
  }
  void onMatch(GameObject& tile) override {
    matched += tile.name();
    --letterIndex;
    matchFeedback(tile);
    if (!hidden) moveCursor(1.0f);
  }
};

void registerProbe(ScriptRegistry& r) { r.add<ProbeWordGame>(); }

std::string tile(const std::string& name, float x, const char* color = "[1, 1, 1, 1]") {
  return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) +
         R"(, 0], "sprite": {"picture": "glyph:A", "color": )" + color + "}}";
}

// Word "ANNA" at x = 2..5 under a parent at (0, 1); keys A and N; a home button.
std::string wordScene(bool hidden, const std::string& tiles) {
  return R"({"objects": [
    {"name": "Cursor", "pos": [9, 9, 4]},
    {"name": "Words", "children": [{"name": "Word", "pos": [0, 1], "children": [)" + tiles + R"(]}]},
    {"name": "KeyA", "button": {}, "children": [{"name": "Text", "label": {"text": "A"}}]},
    {"name": "KeyN", "button": {}, "children": [{"name": "Text", "label": {"text": "N"}}]},
    {"name": "KeyLow", "button": {}, "children": [{"name": "Text", "label": {"text": "n"}}]},
    {"name": "Home", "button": {}},
    {"name": "Game", "scripts": {"ProbeWordGame": {"aLetter": ["KeyA", "KeyN", "KeyLow"], "borderBox": "Cursor",
      "homeButton": "Home", "allWords": "Words", "hidden": )" + (hidden ? "true" : "false") + "}}}]}";
}

const std::string kAnna = tile("A", 2) + "," + tile("N", 3) + "," + tile("N", 4) + "," + tile("A", 5);

struct Fixture {
  TinyScene t;
  ProbeWordGame* game;
  explicit Fixture(bool hidden, const std::string& tiles = kAnna) : t({wordScene(hidden, tiles)}, registerProbe) {
    t.frames(1);
    game = t.object("Game").get<ProbeWordGame>();
  }
  void type(const std::string& text) {
    t.engine().input().queueText(text);
    t.frames(1);
  }
  void tap(const std::string& key) { t.object(key).get<Button>()->click(); }
};

TEST(WordSetup, PlacesTheCursorOnTheFirstTileAndColorsEveryTile) {
  Fixture f(false);
  EXPECT_EQ(f.t.object("Cursor").position(), (Vec3{2, 1, 0}));
  EXPECT_EQ(f.game->letterIndex, 4);
  ASSERT_EQ(f.game->letterToType.size(), 4u);
  EXPECT_EQ(f.game->wordGO, &f.t.object("Words/Word"));
  for (GameObject* t : f.game->letterToType) EXPECT_EQ(t->get<Sprite>()->color, Color::opaqueBlack());
}

TEST(FirstMatch, TheCursorDecidesWhichOccurrenceIsCurrent) {
  Fixture f(false);
  f.type("n");  // no N under the cursor yet
  EXPECT_EQ(f.game->matched, "");
  for (const char* c : {"a", "n", "n", "a"}) f.type(c);
  EXPECT_EQ(f.game->matched, "ANNA");
  EXPECT_EQ(f.game->letterIndex, 0);
  EXPECT_EQ(f.t.object("Cursor").position().x, 6.0f);  // one step beyond the last tile
  f.type("a");
  EXPECT_EQ(f.game->matched, "ANNA");
}

TEST(FirstMatch, TypedPathTakesOneLetterPerFrameAndDropsTheRest) {
  Fixture f(false);
  f.type("anna");
  EXPECT_EQ(f.game->matched, "A");
  f.type("xn");  // a miss does not use up the frame's one match
  EXPECT_EQ(f.game->matched, "AN");
}

TEST(FirstMatch, TapTextIsCaseSensitive) {
  Fixture f(false);
  f.tap("KeyA");
  f.tap("KeyLow");
  EXPECT_EQ(f.game->matched, "A");
  f.tap("KeyN");
  EXPECT_EQ(f.game->matched, "AN");
}

TEST(FirstMatch, ATapAndATypedLetterInOneFrameAreBothHandled) {
  Fixture f(false);
  f.tap("KeyA");  // a click arrives before the frame's update
  f.type("n");
  EXPECT_EQ(f.game->matched, "AN");
}

TEST(FirstMatch, ATileOffByAHairIsNotCurrent) {
  Fixture f(false, tile("A", 2) + "," + tile("B", 3.0001f));
  f.type("a");
  f.type("b");
  EXPECT_EQ(f.game->matched, "A");
}

TEST(HiddenLetter, OnlyTheTransparentWhiteOccurrenceMatches) {
  Fixture f(true, tile("A", 2) + "," + tile("N", 3) + "," + tile("N", 4, "[1, 1, 1, 0]") + "," + tile("A", 5));
  f.type("a");
  EXPECT_EQ(f.game->matched, "");
  f.type("nn");
  EXPECT_EQ(f.game->matched, "N");
  EXPECT_EQ(f.t.object("Words/Word/N").get<Sprite>()->color, Color::opaqueWhite());  // the first N kept its color
  EXPECT_EQ(f.game->letterToType[2]->get<Sprite>()->color, Color::opaqueWhite());
  f.type("n");  // no hidden N is left
  EXPECT_EQ(f.game->matched, "N");
}

TEST(LetterKeys, AKeyWithoutItsTextLabelStopsTheWiringOnly) {
  std::string scene = wordScene(false, kAnna);
  scene.replace(scene.find(R"("children": [{"name": "Text", "label": {"text": "A"}}])"),
                std::string(R"("children": [{"name": "Text", "label": {"text": "A"}}])").size(), R"("children": [])");
  TinyScene t({scene}, registerProbe);
  t.frames(3);  // the start step ends at the key; frames go on without a crash
  EXPECT_EQ(t.object("KeyN").get<Button>()->listenerCount(), 0u);
}

}  // namespace
}  // namespace playroom::testing
