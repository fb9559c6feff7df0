// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/LetterKeyboardGame.h"

#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/services/Input.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"

namespace playroom {

void LetterKeyboardGame::keyboardFields(FieldVisitor& f, bool withCursor) {
  f("aLetter", aLetter);
  f("letterToType", letterToType);
  if (withCursor) f("borderBox", borderBox);
  f("homeButton", homeButton);
}

void LetterKeyboardGame::IntLettersPressed() {
  for (Button* key : aLetter) {
    Button& button = need(key, "letter key");
    TextLabel& label = need(need(button.gameObject().child("Text"), "key label object").get<TextLabel>(), "key label");
    // The label is read when the key is clicked, so a relabelled key sends its new text.
    button.addListener(*this, [this, &label] { PressedBtn(label.text); });
  }
}

void LetterKeyboardGame::wireHomeButton() {
  Button& b = need(need(homeButton, "homeButton").get<Button>(), "home button");
  b.addListener(*this, [this] { HomeButtonFun(); });
}

void LetterKeyboardGame::HomeButtonFun() {
  loadScene(0);  // the scene change is asked for before the advertising call
  if (homeRequestsInterstitial()) requestInterstitialAd();
}

bool LetterKeyboardGame::underCursor(const GameObject& tile) const {
  // Exact on purpose: tiles stand at x positions the cursor reaches exactly.
  return tile.position().x == need(borderBox, "borderBox").position().x;
}

void LetterKeyboardGame::matchFeedback(GameObject& tile) {
  if (auto* s = tile.get<SoundSource>()) s->play();
  need(tile.get<Sprite>(), "tile sprite").color = Color::opaqueWhite();
}

void LetterKeyboardGame::moveCursor(float step) {
  GameObject& box = need(borderBox, "borderBox");
  Vec3 p = box.position();
  box.setPosition({p.x + step, p.y, 0});
}

void LetterKeyboardGame::tilesFrom(GameObject& parent) {
  letterToType.assign(parent.children().begin(), parent.children().end());
}

bool LetterKeyboardGame::allTilesShown() const {
  for (GameObject* t : letterToType)
    if (!need(t, "tile").activeInScene()) return false;
  return true;
}

bool LetterKeyboardGame::tryText(const std::string& text) {
  switch (variant()) {
    case Variant::CursorScan: {
      bool any = false;
      // Index loop: after a match the next tile comes under the cursor and is tested
      // with the same text.
      for (size_t i = 0; i < letterToType.size(); ++i) {
        GameObject& tile = need(letterToType[i], "tile");
        if (!underCursor(tile) || tile.name() != text) continue;
        onMatch(tile);
        any = true;
      }
      return any;
    }
    case Variant::FirstMatch:
      for (GameObject* t : letterToType) {
        GameObject& tile = need(t, "tile");
        if (underCursor(tile) && tile.name() == text) {
          onMatch(tile);
          return true;
        }
      }
      return false;
    case Variant::HiddenLetter:
      for (GameObject* t : letterToType) {
        GameObject& tile = need(t, "tile");
        if (tile.name() == text && need(tile.get<Sprite>(), "tile sprite").color == Color::transparentWhite()) {
          onMatch(tile);
          return true;
        }
      }
      return false;
    case Variant::Board:
      return false;  // handled by boardTap / boardShowAll
  }
  return false;
}

bool LetterKeyboardGame::boardTap(const std::string& text) {
  if (letterToType.empty()) return false;
  for (GameObject* t : letterToType) {
    GameObject& tile = need(t, "tile");
    if (tile.name() == text) onMatch(tile);  // shows it, and sounds even when shown already
    if (!tile.activeInScene()) {
      onBoardTapScan(false);
      return false;
    }
  }
  onBoardTapScan(true);
  return true;
}

bool LetterKeyboardGame::boardShowAll(const std::string& text) {
  bool showedHidden = false;
  for (GameObject* t : letterToType) {
    GameObject& tile = need(t, "tile");
    if (tile.name() != text) continue;
    showedHidden = showedHidden || !tile.activeInScene();
    onMatch(tile);
  }
  return showedHidden;
}

void LetterKeyboardGame::PressedBtn(const std::string& pressedLetter) {
  if (variant() == Variant::Board) boardTap(pressedLetter);
  else tryText(pressedLetter);
}

void LetterKeyboardGame::RealKeyboard() {
  const std::string& typed = input().typedText();
  bool showedHidden = false;
  for (unsigned char c : typed) {
    // Bytes of multi-byte characters are never letters A-Z, so they never match.
    std::string one(1, static_cast<char>(c < 0x80 ? std::toupper(c) : c));
    if (variant() == Variant::Board) {
      showedHidden = boardShowAll(one) || showedHidden;
      continue;
    }
    bool matched = tryText(one);
    // The first-match games take one letter per frame; the rest of the frame's
    // characters are dropped.
    if (matched && variant() != Variant::CursorScan) break;
  }
  if (showedHidden && allTilesShown()) onBoardTypedComplete();
}

}  // namespace playroom
