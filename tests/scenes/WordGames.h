// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for playing the word games (scenes 3, 4, 5, 8, 9) through the script interface.
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "platform/scene/SceneLoader.h"
#include "support/ScenePlay.h"

namespace playroom::testing::words {

// One letter per frame: the word games take at most one typed match per frame.
inline std::string typeEach(const std::string& letters) {
  std::string s;
  for (char c : letters) s += std::string("type ") + static_cast<char>(std::tolower(static_cast<unsigned char>(c))) + "\n";
  return s;
}

inline bool active(const nlohmann::json& dump, const std::string& path) { return ScenePlay::object(dump, path)["active"]; }
inline bool shown(const nlohmann::json& dump, const std::string& path) { return ScenePlay::object(dump, path)["inScene"]; }
inline const nlohmann::json& script(const nlohmann::json& dump, const std::string& cls) {
  return ScenePlay::object(dump, "GameManager")["scripts"][cls];
}
// The current word, as written in the scene: "Words/APPLE" gives "APPLE".
inline std::string currentWord(const nlohmann::json& dump, const std::string& cls) {
  std::string path = script(dump, cls)["wordGO"];
  return path.substr(path.rfind('/') + 1);
}
// Sounds played by word objects (their path has one slash: "Words/APPLE").
inline size_t wordSounds(const nlohmann::json& dump) {
  size_t n = 0;
  for (const auto& e : ScenePlay::gameEvents(dump, "sound")) {
    std::string o = e["object"];
    if (o.rfind("Words/", 0) == 0 && o.find('/', 6) == std::string::npos) ++n;
  }
  return n;
}
// Sounds played by letter tiles ("Words/APPLE/A").
inline size_t letterSounds(const nlohmann::json& dump) {
  size_t n = 0;
  for (const auto& e : ScenePlay::gameEvents(dump, "sound")) {
    std::string o = e["object"];
    n += o.rfind("Words/", 0) == 0 && o.find('/', 6) != std::string::npos;
  }
  return n;
}

// Plays the words the game shows until its game-over panel comes (the scramble's
// after its clock has run out).
inline nlohmann::json playToTheEnd(ScenePlay& play, const std::string& cls) {
  auto dump = play.play(cls == "GameManager8" ? "click Start\nwait 30" : "frames 1");
  for (int i = 0; i < 60 && !active(dump, "GameOverPanel"); ++i) dump = play.play(typeEach(currentWord(dump, cls)) + "wait 1.6");
  return dump;
}

// A data folder in which the shipped scene `from` stands also as scene `to`, with the
// menu and the prefabs: most restart controls reload whichever scene the game is in.
class MovedScene {
 public:
  MovedScene(int from, int to) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "playroom-words-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    fs::path data = PLAYROOM_DATA_DIR;
    fs::create_directories(dir_ / "scenes");
    fs::copy(data / "prefabs", dir_ / "prefabs");
    fs::copy(data / "scenes" / "00_menu.json", dir_ / "scenes" / "00_menu.json");
    // The shipped scene stays in its own place too, for the games that fix it.
    fs::path shipped = SceneLoader::sceneFile(data, from);
    fs::copy(shipped, dir_ / "scenes" / shipped.filename());
    char name[32];
    std::snprintf(name, sizeof name, "%02d_moved.json", to);
    if (to != from) fs::copy(shipped, dir_ / "scenes" / name);
  }
  ~MovedScene() { std::filesystem::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace playroom::testing::words
