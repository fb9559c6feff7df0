// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/LetterKeyboardGame.h"

#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Input.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/engine/UISystem.h"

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
  // The hint's pieces stand beside the keys.
  hint_.attach(aLetter.empty() || !aLetter.front() ? nullptr : aLetter.front()->gameObject().parent(),
               {scene().find("StartPanel"), scene().find("GameOverPanel")});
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
        matched(tile);
        any = true;
      }
      return any;
    }
    case Variant::FirstMatch:
      for (GameObject* t : letterToType) {
        GameObject& tile = need(t, "tile");
        if (underCursor(tile) && tile.name() == text) {
          matched(tile);
          return true;
        }
      }
      return false;
    case Variant::HiddenLetter:
      for (GameObject* t : letterToType) {
        GameObject& tile = need(t, "tile");
        if (tile.name() == text && need(tile.get<Sprite>(), "tile sprite").color == Color::transparentWhite()) {
          matched(tile);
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
    if (tile.name() == text) matched(tile);  // shows it, and sounds even when shown already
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
    matched(tile);
  }
  return showedHidden;
}

void LetterKeyboardGame::PressedBtn(const std::string& pressedLetter) {
  uint64_t before = matches_;
  if (variant() == Variant::Board) boardTap(pressedLetter);
  else tryText(pressedLetter);
  if (matches_ == before) unmatched(pressedLetter);
}

void LetterKeyboardGame::RealKeyboard() {
  const std::string& typed = input().typedText();
  bool showedHidden = false;
  for (unsigned char c : typed) {
    // Bytes of multi-byte characters are never letters A-Z, so they never match.
    std::string one(1, static_cast<char>(c < 0x80 ? std::toupper(c) : c));
    uint64_t before = matches_;
    if (variant() == Variant::Board) {
      showedHidden = boardShowAll(one) || showedHidden;
    } else if (tryText(one)) {
      // The first-match games take one letter per frame; the rest of the frame's
      // characters are dropped.
      if (variant() != Variant::CursorScan) break;
      continue;
    }
    if (matches_ == before) unmatched(one);
  }
  if (showedHidden && allTilesShown()) onBoardTypedComplete();
  updateHint();
}

void LetterKeyboardGame::matched(GameObject& tile) {
  ++matches_;
  hint_.rightTry();
  onMatch(tile);
}

void LetterKeyboardGame::unmatched(const std::string& text) {
  if (text.size() != 1 || text[0] < 'A' || text[0] > 'Z') return;  // not a letter the keys could send
  if (!rightTile()) return;  // nothing to type now: nothing is wrong either
  hint_.wrongTry(time());
}

GameObject* LetterKeyboardGame::rightTile() const {
  switch (variant()) {
    case Variant::CursorScan:
    case Variant::FirstMatch:
      if (!borderBox) return nullptr;
      for (GameObject* t : letterToType)
        if (t && t->inPlay() && underCursor(*t)) return t;
      return nullptr;
    case Variant::HiddenLetter:
      for (GameObject* t : letterToType)
        if (t && t->inPlay())
          if (auto* s = t->get<Sprite>(); s && s->color == Color::transparentWhite()) return t;
      return nullptr;
    case Variant::Board:
      // Taps must follow the tiles' order: the first one not shown is the next.
      for (GameObject* t : letterToType)
        if (t && !t->activeInScene()) return t->parent() && t->parent()->activeInScene() ? t : nullptr;
      return nullptr;
  }
  return nullptr;
}

GameObject* LetterKeyboardGame::rightKey() const {
  GameObject* tile = rightTile();
  if (!tile) return nullptr;
  for (Button* key : aLetter) {
    if (!key || !key->gameObject().inPlay() || !key->interactable) continue;
    GameObject* text = key->gameObject().child("Text");
    TextLabel* label = text ? text->get<TextLabel>() : nullptr;
    if (!label || label->text != tile->name()) continue;
    // A key under a panel cannot be pressed, so it is not pointed at either.
    Vec3 p = key->gameObject().position();
    return engine().ui().hitTest(scene(), {p.x, p.y}).button == key ? &key->gameObject() : nullptr;
  }
  return nullptr;
}

void LetterKeyboardGame::updateHint() {
  if (hint_.frame(deltaTime(), rightKey()) && hintSaysWord()) sayWord();
}

}  // namespace playroom
