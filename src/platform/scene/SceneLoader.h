// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a Scene from its JSON file in two passes: objects with their parts and scripts,
// then every part's and script's fields through its own listing (references by absolute
// object path, so order in the file does not matter). No script runs yet: the scene
// comes back still in its build, and the caller ends it (Scene::endBuild: instances,
// awake, onEnable) once the old scene is gone. Any fault stops the load with a
// SceneError naming the file and the JSON path.
//
// File layout (data/scenes/NN_name.json, NN = scene number):
//   { "objects": [ OBJECT, ... ] }
// OBJECT: { "name", "tag", "active", "layer", "pos": [x,y(,z)], "rotation",
//           parts: "sprite" "canvas" "image" "label" "button" "sound" "particles"
//                  "animator" "material" "camera" "backdrop" "body" "collider"
//                  "wheelJoint" (scene/PartCatalog.cpp),
//           "scripts": { "ClassName": { "field": value | REF | [REF, ...] | "Parent/*" } },
//           "children": [ OBJECT, ... ] }
//   A part key holds one part {...} or several of its kind [{...}, {...}], in that order.
// REF: "Object/Path", or "Object/Path#part[N]" for the N-th (from 0) part of that kind on
//   the object when it has several ("Car/Body#wheelJoint[1]"; "#part" alone is the first).
//   Parts' references (a wheel joint's "connectedBody") take the same form.
//   or    { "prefab": "name", ...keys that replace the prefab's, "overrides": { "Child/Path": {...} } }
//         where data/prefabs/name.json holds one OBJECT.
#include <deque>
#include <filesystem>
#include <set>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/JsonValues.h"

namespace playroom {

class Assets;
class Component;
class GameObject;
class Scene;
class SceneHost;

class SceneLoader {
 public:
  // Builds scenes for that host (the engine) from the data folder of assets.
  SceneLoader(SceneHost& host, const Assets& assets);
  // The file data/scenes/NN_*.json of scene NN, or an empty path. Two files for one
  // number are a SceneError.
  static std::filesystem::path sceneFile(const std::filesystem::path& dataDir, int number);
  // The same from the data folder, else from the shipped one (what a --data folder
  // lacks comes from the shipped data).
  static std::filesystem::path sceneFile(const std::filesystem::path& dataDir, const std::filesystem::path& shipped,
                                         int number);
  // The scene numbers that files in dir/scenes are named with.
  static std::set<int> sceneNumbers(const std::filesystem::path& dir);

  // keepSplits: the collider outlines cut are kept for later loads (ConvexSplitMemo); off
  // for a load whose scene is not played (the start-up check of every scene).
  std::unique_ptr<Scene> load(int number, const std::filesystem::path& file, bool keepSplits = true);
  // Parses one JSON file (a regular file of bounded size, see DataFile.h); malformed
  // JSON becomes a SceneError with line and column.
  static nlohmann::json parseFile(const std::filesystem::path& file, const std::string& shownName);

 private:
  // A script's or part's settings (in the scene file or a prefab's expansion), read
  // once every object exists.
  struct PendingFields {
    Component* part;
    const nlohmann::json* fields;
    std::string where;
  };

  std::string shownName(const std::filesystem::path& file) const;  // relative to the data folder's parent
  // parseFile for a file that must lie inside the data folder, links followed.
  nlohmann::json parseDataFile(const std::filesystem::path& file, const std::string& shown) const;
  void buildObject(const nlohmann::json& j, const std::string& where, GameObject* parent, int depth);
  nlohmann::json expandPrefab(const nlohmann::json& j, const JsonSpot& spot);
  void readParts(JsonObjectReader& r, GameObject& o);
  void readScripts(const nlohmann::json& j, const JsonSpot& spot, GameObject& o);

  SceneHost& host_;
  const Assets& assets_;
  Scene* scene_ = nullptr;
  std::string file_;  // as shown in messages
  std::vector<PendingFields> pending_;
  std::deque<nlohmann::json> expansions_;  // a deque: pending_ points into them
};

}  // namespace playroom
