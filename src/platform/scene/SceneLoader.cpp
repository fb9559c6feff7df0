// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/DataFile.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneHost.h"
#include "platform/services/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/RegionMemo.h"
#include "platform/scene/PartCatalog.h"

namespace playroom {

using nlohmann::json;

namespace {
// Builds a Scene from JSON in two passes. load() parses the document and buildObject() recurses
// through the object tree, creating each object, attaching its parts and scripts and queueing
// their JSON settings in pending_. Only then does load() run each queued entry through a
// FieldReader, so a reference may name an object that stands later in the file. pending_ holds raw
// pointers into the document, a local of load(), or into expansions_, so neither may move or go
// away before the second pass ends. The builders rely on file_ and scene_, which load() sets
// first.
constexpr int kMaxDepth = 32;  // nesting of objects and prefabs; also stops prefab cycles
}  // namespace

// Both are kept as references, so the host and the assets must outlive the loader.
SceneLoader::SceneLoader(SceneHost& host, const Assets& assets) : host_(host), assets_(assets) {}

std::filesystem::path SceneLoader::sceneFile(const std::filesystem::path& dataDir, int number) {
  // The range keeps the prefix at three characters, which with the terminator fill prefix[4]: 7
  // gives "07_", while 100 would need a fifth byte.
  if (number < 0 || number > 99) return {};
  char prefix[4];
  std::snprintf(prefix, sizeof prefix, "%02d_", number);
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  // With ec, a folder that cannot be opened gives an empty loop instead of an exception, so a
  // missing scenes folder counts as having no file for the scene.
  for (const auto& e : std::filesystem::directory_iterator(dataDir / "scenes", ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && e.path().extension() == ".json") found.push_back(e.path());
  }
  if (found.size() > 1) {
    // A stray copy (00_menu_old.json) must not silently take the place of the scene.
    std::sort(found.begin(), found.end());
    // Directory iteration has no fixed order; the sort makes the message list the names alike on
    // each run.
    std::string names;
    for (const auto& f : found) names += (names.empty() ? "" : ", ") + f.filename().string();
    throw SceneError("scene " + std::to_string(number), "",
                     "two files for one scene number in " + (dataDir / "scenes").string() + ": " + names);
  }
  return found.empty() ? std::filesystem::path() : found.front();
}

std::filesystem::path SceneLoader::sceneFile(const std::filesystem::path& dataDir, const std::filesystem::path& shipped,
                                            int number) {
  std::filesystem::path own = sceneFile(dataDir, number);
  // Two files for one number are a fault only within one folder: a file in the data folder simply
  // hides the shipped one.
  return own.empty() && !shipped.empty() ? sceneFile(shipped, number) : own;
}

std::set<int> SceneLoader::sceneNumbers(const std::filesystem::path& dir) {
  std::set<int> numbers;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir / "scenes", ec)) {
    std::string name = e.path().filename().string();
    // More than three characters make the indexes 0 to 2 valid. The casts are needed because
    // isdigit is undefined for a negative char. "07_menu.json" gives 0 * 10 + 7 = 7.
    if (name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[0])) &&
        std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '_')
      numbers.insert((name[0] - '0') * 10 + (name[1] - '0'));
  }
  return numbers;
}

// Checks nothing about where the file lies; parseDataFile() does that before it calls this.
json SceneLoader::parseFile(const std::filesystem::path& file, const std::string& shown) {
  std::string why;
  std::optional<std::string> text = readDataFile(file, DataFileLimits::kSceneBytes, &why);
  if (!text) throw SceneError(shown, "", "cannot read the file: " + why);
  return parseJsonText(*text, shown);
}

std::string SceneLoader::shownName(const std::filesystem::path& file) const {
  // Lexically: the name as found in the folder, not where a link leads.
  auto base = assets_.dataDir().parent_path();
  // With the data folder /game/data the base is /game, so /game/data/scenes/01_a.json is shown as
  // data/scenes/01_a.json.
  auto rel = base.empty() ? std::filesystem::path() : file.lexically_normal().lexically_relative(base.lexically_normal());
  // A result that starts with ".." lies outside the base, and an empty one means no relative form
  // exists; both are shown as the full path.
  return rel.empty() || *rel.begin() == ".." ? file.string() : rel.string();
}

json SceneLoader::parseDataFile(const std::filesystem::path& file, const std::string& shown) const {
  // Comes before the read, so that nothing of a file outside the folder is parsed.
  if (std::string why = assets_.outsideReason(file); !why.empty()) throw SceneError(shown, "", why);
  return parseFile(file, shown);
}

std::unique_ptr<Scene> SceneLoader::load(int number, const std::filesystem::path& file, bool keepSplits) {
  file_ = shownName(file);
  json doc = parseDataFile(file, file_);
  JsonObjectReader top(doc, {file_, ""});
  const json* objects = top.raw("objects");
  std::string title;
  top.opt("title", title);
  top.finish();
  if (!objects || !objects->is_array()) JsonSpot{file_, "objects"}.fail("expected a list of objects");

  auto scene = std::make_unique<Scene>(host_, number, file_);
  // For buildObject() only; the unique_ptr keeps the ownership. It is cleared before the return,
  // so that the loader keeps no pointer to a scene the caller owns.
  scene_ = scene.get();
  scene->beginBuild();
  for (size_t i = 0; i < objects->size(); ++i)
    buildObject((*objects)[i], "objects[" + std::to_string(i) + "]", nullptr, 0);
  RegionMemo regions;
  regions.keepSplits = keepSplits;
  // The queue runs in build order: an object's parts, then its scripts, then its children.
  for (PendingFields& p : pending_) {
    FieldReader reader(*p.fields, {file_, p.where}, *scene_, assets_, regions);
    p.part->fields(reader);
    reader.finish();
  }
  scene_ = nullptr;
  return scene;
}

json SceneLoader::expandPrefab(const json& j, const JsonSpot& spot) {
  std::string name;
  readJson(j["prefab"], spot.at("prefab"), name);
  // The name becomes part of a file path, so it is checked before the disk is touched.
  if (std::string why = Assets::unsafeReason(name); !why.empty()) spot.at("prefab").fail("unsafe prefab name: " + why);
  // From the data folder, else from the shipped data.
  std::string file = name + ".json";
  auto has = [&](const std::filesystem::path& dir) {
    std::error_code ec;
    // symlink_status does not follow links, so a link with a missing target still counts as
    // present. The load then fails on it instead of quietly taking the shipped prefab.
    return !dir.empty() && std::filesystem::exists(std::filesystem::symlink_status(dir / "prefabs" / file, ec));
  };
  const auto& own = assets_.dataDir();
  const auto& shipped = assets_.generatedDir();
  if (!has(own) && !has(shipped)) spot.at("prefab").fail("no prefab \"" + name + "\" in " + shownName(own / "prefabs"));
  auto path = (has(own) ? own : shipped) / "prefabs" / file;
  std::string shownPrefab = shownName(path);
  json merged = parseDataFile(path, shownPrefab);
  if (!merged.is_object()) throw SceneError(shownPrefab, "", "expected one object {...}");
  // Replaces whole keys: an object that gives its own "sprite" loses every setting of the prefab's
  // sprite. To change a single setting of a child, "overrides" is the way. Since this runs first,
  // override paths are looked up in the children as replaced here.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "prefab" && it.key() != "overrides") merged[it.key()] = *it;
  if (auto ov = j.find("overrides"); ov != j.end()) {
    JsonSpot os = spot.at("overrides");
    if (!ov->is_object()) os.fail("expected {\"Child/Path\": {...}}");
    // Keys come in sorted order, so "Car" is patched before "Car/Wheel", and the second patch sees
    // the result of the first.
    for (auto it = ov->begin(); it != ov->end(); ++it) {
      // Walk the prefab's children by name to the overridden one, then patch it.
      json* node = &merged;
      std::stringstream parts(it.key());
      std::string piece;
      while (std::getline(parts, piece, '/')) {
        json* next = nullptr;
        if (auto ch = node->find("children"); ch != node->end() && ch->is_array())
          for (json& c : *ch)
            if (c.is_object() && c.value("name", std::string()) == piece) next = &c;
        if (!next) os.at(it.key()).fail("the prefab has no child \"" + piece + "\"");
        node = next;
      }
      // A merge patch goes into nested objects, removes a key whose value is null and replaces
      // arrays whole, so a patch of "children" swaps the entire list.
      node->merge_patch(*it);
    }
  }
  return merged;
}

void SceneLoader::buildObject(const json& jin, const std::string& where, GameObject* parent, int depth) {
  JsonSpot spot{file_, where};
  // Top objects have depth 0, so 33 levels pass and depth 33 fails. The check stands before the
  // expansion, which ends the file reads of a prefab that contains itself.
  if (depth > kMaxDepth) spot.fail("objects nested too deep (a prefab that contains itself?)");
  if (!jin.is_object()) spot.fail("expected an object {...}, got " + shown(jin));
  const json* jp = &jin;
  if (jin.contains("prefab")) {
    // Kept until the load ends: the fields of its parts and scripts are read from it.
    expansions_.push_back(expandPrefab(jin, spot));
    // Stays valid while the recursion below adds more expansions, because push_back on a deque
    // does not move its elements.
    jp = &expansions_.back();
  }
  JsonObjectReader r(*jp, spot);
  std::string name;
  if (!r.opt("name", name) || name.empty()) spot.at("name").fail("every object needs a name");
  // "/" separates the levels of an object path and "#" starts the part in a reference, so a name
  // with either could not be addressed.
  if (name.find_first_of("/#") != std::string::npos) spot.at("name").fail("a name may not contain \"/\" or \"#\"");
  GameObject& o = scene_->create(name, parent);
  // Starts from the tag the new object already has, so that a missing key leaves it unchanged.
  std::string tag = o.tag();
  r.opt("tag", tag);
  o.setTag(tag);
  bool active = true;
  r.opt("active", active);
  o.setActive(active);
  int layer = 0;
  if (r.opt("layer", layer) && (layer < 0 || layer > 31)) spot.at("layer").fail("layers go from 0 to 31");
  o.setLayer(layer);
  Vec3 pos;
  if (r.opt("pos", pos) && !limits::kPlace.holds(pos)) spot.at("pos").fail(limits::kPlace.why(pos));
  o.setLocalPosition(pos);
  float rot = 0;
  r.opt("rotation", rot);
  o.setLocalRotation(rot);

  readParts(r, o);
  if (const json* scripts = r.raw("scripts")) readScripts(*scripts, spot.at("scripts"), o);
  const json* children = r.raw("children");
  r.finish();
  if (children) {
    if (!children->is_array()) spot.at("children").fail("expected a list of objects");
    for (size_t i = 0; i < children->size(); ++i)
      buildObject((*children)[i], where + ".children[" + std::to_string(i) + "]", &o, depth + 1);
  }
}

void SceneLoader::readScripts(const json& j, const JsonSpot& spot, GameObject& o) {
  if (!j.is_object()) spot.fail("expected {\"ScriptClass\": {fields}}");
  // Iteration is by sorted key, so scripts are attached in the order of their class names, not as
  // the file lists them.
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::unique_ptr<Behaviour> b = host_.registry().create(it.key());
    if (!b) spot.at(it.key()).fail("unknown script \"" + it.key() + "\"");
    if (!it->is_object()) spot.at(it.key()).fail("expected the script's fields {...}");
    // Taken before the move hands the script to the object; pending_ does not own it.
    Behaviour* raw = b.get();
    o.attach(std::move(b));
    pending_.push_back({raw, &*it, spot.at(it.key()).path});
  }
}

void SceneLoader::readParts(JsonObjectReader& r, GameObject& o) {
  // The catalog's order decides how kinds are attached, not the order of keys in the file.
  for (const PartKind& kind : builtInParts()) {
    const json* j = r.raw(kind.name);
    if (!j) continue;
    JsonSpot spot = r.spot().at(kind.name);
    // One part {...}, or several of the kind [{...}, {...}] attached in list order.
    auto one = [&](const json& settings, const JsonSpot& s) {
      std::unique_ptr<Component> part = kind.make();
      // Stores the address of the settings, which is why they must be passed by reference: a copy
      // would be gone by the second pass.
      pending_.push_back({part.get(), &settings, s.path});
      o.attach(std::move(part));
    };
    if (!j->is_array()) {
      one(*j, spot);
      continue;
    }
    for (size_t i = 0; i < j->size(); ++i) one((*j)[i], spot.at(i));
  }
}

}  // namespace playroom
