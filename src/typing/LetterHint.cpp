// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/LetterHint.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/UIImage.h"

namespace playroom {

namespace {
// The hint's see-through color at the low and the high of a pulse: gentle, never a flash.
constexpr float kLowAlpha = 0.25f, kHighAlpha = 0.7f;

void playSound(GameObject* o) {
  if (!o) return;
  if (auto* s = o->get<SoundSource>()) s->play();
}
}  // namespace

void LetterHint::attach(GameObject* keyboard, std::vector<GameObject*> panels) {
  panels_ = std::move(panels);
  picture_ = keyboard ? keyboard->child("Hint") : nullptr;
  wrongSound_ = keyboard ? keyboard->child("WrongTry") : nullptr;
  if (picture_ && !picture_->get<UIImage>()) picture_ = nullptr;
  hide();
}

bool LetterHint::panelShown() const {
  for (GameObject* p : panels_)
    if (p && p->activeInScene()) return true;
  return false;
}

void LetterHint::wrongTry(double now) {
  if (panelShown()) return;
  ++wrongInARow_;
  // Several wrong letters typed in one frame are one slip to the ear.
  if (now != lastWrongSound_) playSound(wrongSound_);
  lastWrongSound_ = now;
}

void LetterHint::rightTry() {
  wrongInARow_ = 0;
  stuckFor_ = 0;
  hide();
}

bool LetterHint::frame(double dt, GameObject* rightKey) {
  if (panelShown()) rightKey = nullptr;
  if (rightKey != waitingFor_) {
    // A new letter to type (or none): it gets its own five seconds. A hint on a key that
    // is no longer right goes away.
    waitingFor_ = rightKey;
    stuckFor_ = 0;
    if (shownFor_ != rightKey) hide();
  }
  if (!rightKey) return false;
  stuckFor_ += dt;
  if (shownFor_) {
    pulseClock_ += dt;
    pulse();
    return false;
  }
  if (wrongInARow_ < kWrongTriesBeforeHint && stuckFor_ < kSecondsBeforeHint) return false;
  show(*rightKey);
  return shownFor_ != nullptr;
}

void LetterHint::show(GameObject& key) {
  if (!picture_) return;
  shownFor_ = &key;
  pulseClock_ = 0;
  // The picture is a child of the keyboard, as the keys are: the key's place is its own.
  picture_->setLocalPosition(key.localPosition());
  picture_->setActive(true);
  pulse();
  playSound(picture_);
}

void LetterHint::hide() {
  shownFor_ = nullptr;
  if (picture_) picture_->setActive(false);
}

void LetterHint::pulse() {
  // Only the color changes: a picture whose size changed would be drawn anew each frame.
  double wave = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * kPulsesPerSecond * pulseClock_);
  picture_->get<UIImage>()->color.a = kLowAlpha + static_cast<float>(wave) * (kHighAlpha - kLowAlpha);
}

}  // namespace playroom
