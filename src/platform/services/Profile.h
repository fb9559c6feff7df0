// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the grown-ups set and what the child has done, kept from one run to the next:
// the settings (sound, ads, child lock) and the progress (games finished, best results,
// the coloring book's colors). The games and the menu reach them through the engine
// (Engine::profile); which store keeps them is the app's choice: files in the user's
// folders (storage/ProfileFiles.h), the page's storage in a browser, or nothing at
// all, as here: this base keeps them in memory for the run only (scripted runs, tests).
//
// A change is saved at the end of the frame that made it (Engine::frame calls
// saveChanges), so a burst of changes costs one write; nothing is written before the
// first change.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Math.h"

namespace playroom {

struct Settings {
  static constexpr int kVersion = 1;
  float volume = 1;        // 0 to 1, times each sound's own volume
  bool muted = false;
  bool adsShown = true;    // off: the ads client shows nothing
  bool childLock = false;  // on: quitting asks for the grown-ups' gate
  friend bool operator==(const Settings&, const Settings&) = default;

  // The volume sounds play at now: 0 when muted.
  float soundVolume() const { return muted ? 0.0f : volume; }
};

struct GameRecord {
  int finished = 0;         // times the game was played to its end
  std::optional<int> best;  // the best result, in games that have one
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

struct Progress {
  static constexpr int kVersion = 1;
  static constexpr int kMaxStars = 3;
  std::map<int, GameRecord> games;  // by scene number, 1 to 15
  // The coloring book: each picture's painted regions, by picture and region name.
  std::map<std::string, std::map<std::string, Color>> pictures;
  friend bool operator==(const Progress&, const Progress&) = default;

  // The stars a game's menu button shows: one for each time it was finished, up to three.
  int stars(int scene) const;
};

// The files' JSON, with the version. Reading refuses anything not written so (a wrong
// type, a value out of range, another version): throws std::runtime_error with the JSON
// path of the fault, so that a damaged file is named and replaced as a whole.
nlohmann::json toJson(const Settings& s);
nlohmann::json toJson(const Progress& p);
Settings settingsFromJson(const nlohmann::json& j);
Progress progressFromJson(const nlohmann::json& j);

class Profile {
 public:
  virtual ~Profile() = default;

  const Settings& settings() const { return settings_; }
  const Progress& progress() const { return progress_; }

  void changeSettings(const Settings& s);
  // A game was played to its end; result: its score where it has one (higher is better).
  void gameFinished(int scene, std::optional<int> result);
  void paintRegion(const std::string& picture, const std::string& region, Color c);
  void clearPicture(const std::string& picture);
  void clearProgress();

  // Saves what changed since the last save (once a frame, from the engine).
  void saveChanges();

 protected:
  // What a store writes; the base keeps nothing. Called only after a change.
  virtual void saveSettings() {}
  virtual void saveProgress() {}
  Settings settings_;
  Progress progress_;

 private:
  bool settingsChanged_ = false, progressChanged_ = false;
};

}  // namespace playroom
