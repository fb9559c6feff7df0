// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kind feedback for the letter keyboard: a wrong letter gets a soft sound, and a child
// who is stuck (three wrong letters in a row, or five seconds without a right one) sees
// the right key pulse until it is pressed. The hint only shows and sounds: it presses
// nothing and leaves every field of the game as it is.
//
// Its pieces are scene data beside the keys (the keyboard's children "Hint", a picture
// with a chime, and "WrongTry", a sound); a keyboard without them keeps quiet. While the
// scene's start or game-over panel ("StartPanel", "GameOverPanel") shows, the child has
// a button to press, not a letter: no letter is wrong then and no hint comes.
#include <vector>

namespace playroom {

class Button;
class GameObject;

class LetterHint {
 public:
  static constexpr int kWrongTriesBeforeHint = 3;
  static constexpr double kSecondsBeforeHint = 5;
  static constexpr double kPulsesPerSecond = 1.25;

  // The keyboard whose children hold the hint's pieces (the letter keys' parent), and
  // the scene's panels (absent ones as null). Once, when the game starts.
  void attach(GameObject* keyboard, std::vector<GameObject*> panels);

  // A letter that matched nothing while one was there to type; at most one sound a frame.
  void wrongTry(double now);
  // A letter that matched: the child is on the way again.
  void rightTry();
  // Once a frame, with the key that types the current letter (null: none to type now, or
  // it cannot be pressed). True in the frame in which the hint comes up.
  bool frame(double dt, GameObject* rightKey);

  bool showing() const { return shownFor_ != nullptr; }

 private:
  bool panelShown() const;
  void show(GameObject& key);
  void hide();
  void pulse();

  GameObject* picture_ = nullptr;  // "Hint": drawn over the right key
  GameObject* wrongSound_ = nullptr;  // "WrongTry"
  std::vector<GameObject*> panels_;
  GameObject* shownFor_ = nullptr;  // the key the hint is on
  GameObject* waitingFor_ = nullptr;  // the key that is right now
  int wrongInARow_ = 0;
  double stuckFor_ = 0;  // seconds of frame time without a right letter
  double pulseClock_ = 0;
  double lastWrongSound_ = -1;
};

}  // namespace playroom
