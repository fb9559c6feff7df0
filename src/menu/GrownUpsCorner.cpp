// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/GrownUpsCorner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/TextLabel.h"
#include "platform/services/Input.h"
#include "platform/services/Profile.h"
#include "platform/engine/UISystem.h"

namespace playroom {

// Puts a press-and-hold gate in front of quitting and of a settings panel. Each frame, update
// picks up a gate request from the engine and, while the gate is showing, adds up the hold time; a
// full hold then either quits or opens the panel, depending on quitAfterGate. The setting buttons
// go through change, which stores the edit in the profile and redraws the labels from it.
void GrownUpsCorner::fields(FieldVisitor& f) {
  f("gatePanel", gatePanel);
  f("holdArea", holdArea);
  f("holdText", holdText);
  f("cornerPanel", cornerPanel);
  f("volumeText", volumeText);
  f("muteText", muteText);
  f("adsText", adsText);
  f("lockText", lockText);
  f("askClearPanel", askClearPanel);
  f("starLabels", starLabels);
  f("heldSeconds", heldSeconds);
  f("quitAfterGate", quitAfterGate);
}

// Zero or a negative count gives an empty string, which blanks the label.
std::string GrownUpsCorner::starsText(int stars) {
  std::string s;
  for (int i = 0; i < stars; ++i) s += "\xE2\xAD\x90";  // a star emoji
  return s;
}

void GrownUpsCorner::start() {
  showStars();
  showSettings();
}

void GrownUpsCorner::update() {
  if (engine().takeGateRequest()) openGate(true);
  if (gatePanel && gatePanel->activeInScene()) holdStep();
}

void GrownUpsCorner::openGate(bool forQuit) {
  // A quit asked while the corner is open needs no gate: a grown-up is there.
  if (forQuit && cornerPanel && cornerPanel->activeInScene()) return;
  // A pending quit survives a later plain opening: openGate(false) leaves a true flag true, and
  // GateBackFun clears it.
  quitAfterGate = forQuit || quitAfterGate;
  heldSeconds = 0;
  need(gatePanel, "gatePanel").setActive(true);
  // Sets the prompt at once, so text from an earlier opening is not left showing.
  holdStep();
}

void GrownUpsCorner::holdStep() {
  // Held means: the pointer is down and the hand (or a part of it) is under it.
  bool onHand = false;
  if (input().pointerHeld()) {
    UISystem::Hit hit = engine().ui().hitTest(scene(), UISystem::screenToUI(input().pointerPosition()));
    // The hit may be a child of the hand, so the parents are climbed until holdArea or the top is
    // reached.
    for (GameObject* o = hit.object; o && !onHand; o = o->parent()) onHand = o == holdArea;
  }
  // Only an unbroken hold counts: one frame off the hand starts again from zero.
  heldSeconds = onHand ? heldSeconds + deltaTime() : 0;
  if (heldSeconds >= kHoldSeconds) {
    passGate();
    return;
  }
  TextLabel& text = need(holdText, "holdText");
  // Rounded up, so the countdown never reads 0 during a hold: 0.2 seconds left shows 1.
  text.text = heldSeconds > 0 ? "Keep holding... " + std::to_string(static_cast<int>(std::ceil(kHoldSeconds - heldSeconds)))
                              : "Press and hold the hand";
}

void GrownUpsCorner::passGate() {
  heldSeconds = 0;
  need(gatePanel, "gatePanel").setActive(false);
  if (quitAfterGate) {
    engine().quit();
    return;
  }
  showSettings();
  need(cornerPanel, "cornerPanel").setActive(true);
}

void GrownUpsCorner::OpenGateFun() { openGate(false); }

void GrownUpsCorner::GateBackFun() {
  // Without this, the next full hold would quit instead of opening the corner.
  quitAfterGate = false;
  heldSeconds = 0;
  need(gatePanel, "gatePanel").setActive(false);
}

// The edit is a plain function pointer, so the lambdas passed in cannot capture anything.
void GrownUpsCorner::change(void (*edit)(Settings&)) {
  Settings s = profile().settings();
  edit(s);
  profile().changeSettings(s);
  showSettings();
}

void GrownUpsCorner::VolumeDownFun() {
  // Rounding to tenths stops float error piling up over repeated steps: 0.7000001 is stored as
  // 0.7.
  change([](Settings& s) { s.volume = std::max(0.0f, std::round((s.volume - kVolumeStep) * 10) / 10); });
  sayVolume();
}
void GrownUpsCorner::VolumeUpFun() {
  change([](Settings& s) {
    s.volume = std::min(1.0f, std::round((s.volume + kVolumeStep) * 10) / 10);
    s.muted = false;  // turning it up means wanting to hear it
  });
  sayVolume();
}

void GrownUpsCorner::sayVolume() {
  // A short sound at the new volume, so that the grown-up hears where it stands.
  engine().playSound(gameObject().path(), "effects/zap.wav", 1);
}
// Volume is left alone, so unmuting returns to the earlier level.
void GrownUpsCorner::MuteFun() { change([](Settings& s) { s.muted = !s.muted; }); }
void GrownUpsCorner::AdsFun() { change([](Settings& s) { s.adsShown = !s.adsShown; }); }
void GrownUpsCorner::ChildLockFun() { change([](Settings& s) { s.childLock = !s.childLock; }); }

void GrownUpsCorner::ClearProgressFun() { need(askClearPanel, "askClearPanel").setActive(true); }
void GrownUpsCorner::ClearNoFun() { need(askClearPanel, "askClearPanel").setActive(false); }
void GrownUpsCorner::ClearYesFun() {
  profile().clearProgress();
  need(askClearPanel, "askClearPanel").setActive(false);
  // The star labels are otherwise filled only at start, so they would keep the old stars.
  showStars();
}

void GrownUpsCorner::QuitFun() { engine().quit(); }

void GrownUpsCorner::CornerCloseFun() {
  // A question left open would otherwise still be active when the corner is next shown.
  if (askClearPanel) askClearPanel->setActive(false);
  need(cornerPanel, "cornerPanel").setActive(false);
}

void GrownUpsCorner::showSettings() {
  const Settings& s = profile().settings();
  need(volumeText, "volumeText").text = "Volume " + std::to_string(static_cast<int>(std::lround(s.volume * 100))) + "%";
  need(muteText, "muteText").text = s.muted ? "Sound: off" : "Sound: on";
  need(adsText, "adsText").text = s.adsShown ? "Ads: shown" : "Ads: off";
  need(lockText, "lockText").text = s.childLock ? "Child lock: on" : "Child lock: off";
}

void GrownUpsCorner::showStars() {
  const Progress& p = profile().progress();
  // Stars are counted from 1 in the profile, so label 0 shows stars(1).
  for (size_t i = 0; i < starLabels.size(); ++i)
    need(need(starLabels[i], "star label").get<TextLabel>(), "star label").text = starsText(p.stars(static_cast<int>(i) + 1));
}

}  // namespace playroom
