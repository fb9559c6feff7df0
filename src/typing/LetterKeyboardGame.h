// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter keyboard that every typing game shares: on-screen letter keys (the tap
// path), the physical keyboard (the typed path), the letter tiles of the current word
// or alphabet, the cursor box that marks the current letter, the match test and the
// match feedback, and the home button. A game states its variant and what a match
// does beyond the common feedback; nothing else is written twice.
//
// Hooks: the game calls IntLettersPressed first in its start, RealKeyboard first in
// its update. Key clicks arrive in the input phase of a frame, before update.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/parts/Button.h"
#include "platform/base/Math.h"
#include "typing/LetterHint.h"

namespace playroom {

class LetterKeyboardGame : public Behaviour {
 public:
  // Settings (scene data).
  std::vector<Button*> aLetter;          // letter keys, each with a child "Text" label
  std::vector<GameObject*> letterToType;  // tiles to type now; built by the game
  GameObject* borderBox = nullptr;        // cursor box (games with a cursor)
  GameObject* homeButton = nullptr;       // carries the home button

  // Wires every letter key to PressedBtn with the key's label text at click time.
  void IntLettersPressed();
  // The tap path: the label text of the clicked key, unchanged.
  void PressedBtn(const std::string& pressedLetter);
  // The typed path: this frame's typed characters, each upper-cased.
  void RealKeyboard();
  // Home: scene 0 first, then the interstitial (unless the game is an exception).
  void HomeButtonFun();

 protected:
  enum class Variant {
    CursorScan,    // every tile under the cursor is tested; all typed characters count
    FirstMatch,    // the first current tile named by the text; one match per frame typed
    HiddenLetter,  // no cursor: the first named tile that is transparent white
    Board,         // no cursor: tiles are shown; taps must follow child order
  };
  virtual Variant variant() const = 0;
  // What a match does: the common feedback is matchFeedback(); games add their steps.
  virtual void onMatch(GameObject& tile) = 0;
  virtual bool homeRequestsInterstitial() const { return true; }
  // Games whose word is heard rather than seen say it again with a hint.
  virtual bool hintSaysWord() const { return false; }
  virtual void sayWord() {}
  // Board variant: a tap scan passed every tile shown (true) or stopped at a hidden one.
  virtual void onBoardTapScan(bool allShown) {}
  // Board variant: the typed path showed the last hidden tile this frame.
  virtual void onBoardTypedComplete() {}

  // Helpers for the games.
  void keyboardFields(FieldVisitor& f, bool withCursor);
  void wireHomeButton();
  // Sound of the tile and opaque white.
  void matchFeedback(GameObject& tile);
  // Cursor box to (x + step, same y, 0).
  void moveCursor(float step);
  // letterToType = children of the object, in child order.
  void tilesFrom(GameObject& parent);
  bool underCursor(const GameObject& tile) const;
  // The tile that the next right letter types, as the variant tests it (none between
  // words and after the last letter).
  GameObject* rightTile() const;

 private:
  // Every match goes through here, so the hint hears of it.
  void matched(GameObject& tile);
  // A tap or a typed character that matched nothing: a letter while one is to type is
  // a wrong try.
  void unmatched(const std::string& text);
  // The key in play that types the right tile's letter and that a tap would reach.
  GameObject* rightKey() const;
  void updateHint();

  LetterHint hint_;
  uint64_t matches_ = 0;  // matches so far: a try that added none matched nothing
  bool tryText(const std::string& text);  // one tap or one character; true on a match
  bool boardTap(const std::string& text);
  bool boardShowAll(const std::string& text);
  bool allTilesShown() const;
};

}  // namespace playroom
