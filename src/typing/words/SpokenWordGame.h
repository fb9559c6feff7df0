// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three picture-word games: a word and its picture are shown, the child types the
// word, and the finished word is spoken before the next one comes. They differ in how
// a word is set up, which letter matches, which word comes next and when they end.
#include "platform/base/Math.h"
#include "typing/PictureWordGame.h"

namespace playroom {

class SpokenWordGame : public PictureWordGame {
 public:
  GameObject* allPhotos = nullptr;       // its children are the pictures, in word order
  GameObject* gameOverPanel = nullptr;
  Vec2 borderStartPosition{-6.0f, 0.0f};  // cursor box at the start of every word

  void fields(FieldVisitor& f) override;
  // Keys, then words and pictures (GameManager5: words first), the first word, home.
  void start() override;
  void update() override { RealKeyboard(); }

 protected:
  static constexpr int kSetUpsAtEnd = 21;  // the random games end after 20 words
  static constexpr float kCursorStep = 2.0f;

  // After the last letter: 0.5 s, the word spoken, 1.0 s, the next word; then the end.
  Routine sayWordThenNext(int finishedIndex);
  virtual int nextWordIndex(int finishedIndex) { return anyWordIndex(); }
  virtual bool endReached(int finishedIndex) const { return wordInt == kSetUpsAtEnd; }
  Vec3 cursorStart() const { return {borderStartPosition.x, borderStartPosition.y, 0}; }

 private:
  bool hiddenLetterGame() const { return variant() == Variant::HiddenLetter; }
};

}  // namespace playroom
