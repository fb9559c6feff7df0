// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's grown-ups' gate and corner, and the stars on the game buttons.
//
// The gear opens the gate: a hand to press and hold for kHoldSeconds of game time (a
// young child taps and lets go; a grown-up reads or hears what to do), the seconds
// counted down on it. Passing it opens the corner: the sound volume and mute, the house
// ads on or off, the child lock, clearing the kept progress (asked once more) and
// quitting. Every change is kept at once (Profile.h) and takes effect from this frame.
// With the child lock on, a quit from the child's side (escape, the window's close)
// opens the gate instead (Engine::quitUnlessLocked); passing it then quits.
//
// Each game button shows a star for each time its game was finished, up to three
// (Progress::stars), read when the menu starts and again after progress is cleared.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace playroom {

class TextLabel;
struct Settings;

class GrownUpsCorner : public Script<GrownUpsCorner> {
 public:
  PLAYROOM_SCRIPT(GrownUpsCorner);
  static constexpr float kHoldSeconds = 3;
  static constexpr float kVolumeStep = 0.1f;

  // Scene data.
  GameObject* gatePanel = nullptr;
  GameObject* holdArea = nullptr;   // the hand to hold (an image, no button)
  TextLabel* holdText = nullptr;    // what to do, then the seconds left
  GameObject* cornerPanel = nullptr;
  TextLabel* volumeText = nullptr;
  TextLabel* muteText = nullptr;
  TextLabel* adsText = nullptr;
  TextLabel* lockText = nullptr;
  GameObject* askClearPanel = nullptr;
  std::vector<GameObject*> starLabels;  // a label on game button N, N = 1 to 15 in order
  // Run-time state.
  float heldSeconds = 0;  // how long the hand has been held so far
  bool quitAfterGate = false;  // the gate came for a quit: passing it quits

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  void OpenGateFun();  // the gear
  void GateBackFun();
  void VolumeDownFun();
  void VolumeUpFun();
  void MuteFun();
  void AdsFun();
  void ChildLockFun();
  void ClearProgressFun();  // asks
  void ClearYesFun();
  void ClearNoFun();
  void QuitFun();
  void CornerCloseFun();

  // The text of a star label for a number of stars.
  static std::string starsText(int stars);

 private:
  void openGate(bool forQuit);
  void holdStep();
  void passGate();
  void change(void (*edit)(Settings&));
  void sayVolume();
  void showSettings();
  void showStars();
};

}  // namespace playroom
