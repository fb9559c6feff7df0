// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/scramble/Timer.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/base/Numbers.h"
#include "typing/scramble/GameManager8.h"

namespace playroom {

// Counts the scramble game down and ends it. While the manager's startTheGame is up, each update
// takes the frame time off totalTime and rewrites the label, then tests for the time-out, which
// closes the game through the manager's objects.
void Timer::fields(FieldVisitor& f) {
  f("totalTime", totalTime);
  f("timer", timer);
  f("startingTime", startingTime);
  f("gameOver", gameOver);
}

void Timer::start() {
  startingTime = totalTime;
}

void Timer::update() {
  GameManager8& manager = need(GameManager8::instance, "GameManager8");
  if (manager.startTheGame && !gameOver) {
    totalTime -= deltaTime();
    UpdateLevelTimer(totalTime);
  }
  if (totalTime < 0.5f && !gameOver) {
    // The label keeps what the count wrote this frame: 00:00 for anything under 0.5 s.
    totalTime = 0;
    need(manager.allScrambles, "allScrambles").setActive(false);
    // Called after the pictures are hidden, since the ring goes only once it finds its picture
    // inactive.
    manager.showCursorWithWord();
    need(manager.gameoverPanel, "gameoverPanel").setActive(true);
    recordFinish(manager.wordsDone());
    requestInterstitialAd();
    // totalTime stays under 0.5, so without this flag the ending would run again every frame.
    gameOver = true;
  }
}

std::string Timer::clockText(float totalSeconds) {
  int minutes = floorToInt(totalSeconds / 60.0f);
  int seconds = roundHalfEven(static_cast<float>(floatRemainder(totalSeconds, 60.0f)));
  // 59.6 s gives minute 0 and rounds to 60 seconds, which is carried to read 01:00.
  if (seconds == 60) {
    seconds = 0;
    minutes += 1;
  }
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

void Timer::UpdateLevelTimer(float totalSeconds) { need(timer, "timer label").text = clockText(totalSeconds); }

}  // namespace playroom
