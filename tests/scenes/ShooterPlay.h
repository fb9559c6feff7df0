// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for playing the two shooters: typing whatever word is on screen, finding the
// targets in play (pool copies stand at the top of the scene, under their template's
// name) and playing on to the end of the game. Driving goes straight to the engine, so
// that long plays need no dump a frame.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "action/shooter/ShooterWordGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/ScenePlay.h"

namespace playroom::testing {

struct Shooter {
  const char* driver;  // GameManager6 or GameManager7
  const char* tag;     // "UFO_Tag" or "Zombies"

  static const nlohmann::json& script(const nlohmann::json& dump, const std::string& path, const char* cls) {
    return ScenePlay::object(dump, path)["scripts"][cls];
  }
  const nlohmann::json& driverState(const nlohmann::json& dump) const { return script(dump, "GameManager", driver); }
  static std::string currentWord(ScenePlay& play) {
    return play.engine().scene()->find("GameManager")->get<ShooterWordGame>()->wordGO->name();
  }
  // After one frame (the starts, on a fresh scene), types the current word, one letter
  // a frame (one letter counts per frame).
  static std::string typeWord(ScenePlay& play) {
    play.engine().frame(1.0 / 60.0);
    std::string word = currentWord(play);
    for (char c : word) {
      play.engine().input().queueText(std::string(1, static_cast<char>(c - 'A' + 'a')));
      play.engine().frame(1.0 / 60.0);
    }
    return word;
  }
  // Active objects with the target tag (the templates are inactive).
  std::vector<nlohmann::json> targets(const nlohmann::json& dump) const {
    std::vector<nlohmann::json> out;
    for (const auto& o : dump["objects"])
      if (o["tag"] == tag && o["inScene"]) out.push_back(o);
    return out;
  }
  static size_t interstitials(ScenePlay& play) {
    size_t n = 0;
    for (const auto& e : play.engine().events().all()) n += e.type == "interstitial";
    return n;
  }
  // Plays frame by frame until the next interstitial (the game's end), at most `seconds`,
  // and dumps. `leftmostBefore` gets the smallest x of a target in play in the frame
  // before the end.
  nlohmann::json playUntilAd(ScenePlay& play, double seconds, float* leftmostBefore = nullptr) const {
    size_t ads = interstitials(play);
    for (int f = 0; f < seconds * 60 && interstitials(play) == ads; ++f) {
      float leftmost = std::numeric_limits<float>::infinity();
      for (GameObject* o : play.engine().scene()->findActiveWithTag(tag)) leftmost = std::min(leftmost, o->position().x);
      if (leftmostBefore) *leftmostBefore = leftmost;
      play.engine().frame(1.0 / 60.0);
    }
    return play.play("frames 0");
  }
};

}  // namespace playroom::testing
