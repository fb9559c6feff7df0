#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/services/DataFile.h"

#include "platform/core/Behaviour.h"
#include "platform/parts/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/PartReference.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/scene/PartReaders.h"

namespace playroom {

using nlohmann::json;

namespace {
constexpr int kMaxDepth = 32;  // nesting of objects and prefabs; also stops prefab cycles

// Fills a script's fields from its JSON settings; references are object paths.
class FieldReader final : public FieldVisitor {
 public:
  FieldReader(const json& j, JsonSpot spot, const Scene& scene) : j_(j), spot_(std::move(spot)), scene_(scene) {}

  void value(const char* n, int& v) override { read(n, v); }
  void value(const char* n, float& v) override { read(n, v); }
  void value(const char* n, bool& v) override { read(n, v); }
  void value(const char* n, std::string& v) override { read(n, v); }
  void value(const char* n, Vec2& v) override { read(n, v); }
  void value(const char* n, Vec3& v) override { read(n, v); }
  void value(const char* n, Color& v) override { read(n, v); }
  void value(const char* n, std::vector<std::string>& v) override { read(n, v); }

  void reference(const char* n, RefSlot& slot) override {
    const json* j = find(n);
    if (!j) return;
    JsonSpot s = spot_.at(n);
    if (j->is_null()) {
      slot.set(nullptr);
      return;
    }
    if (!j->is_string()) s.fail("expected an object path or null, got " + shown(*j));
    Target t = target(j->get<std::string>(), slot.partName(), s);
    if (!slot.set(t.object, t.index)) s.fail(missing(*t.object, slot.partName(), t.index));
  }

  void referenceList(const char* n, RefListSlot& slot) override {
    const json* j = find(n);
    if (!j) return;
    JsonSpot s = spot_.at(n);
    slot.clear();
    if (j->is_string()) {
      // "Parent/*": the children of Parent, in child order.
      std::string p = j->get<std::string>();
      if (p.size() < 2 || p.compare(p.size() - 2, 2, "/*") != 0)
        s.fail("expected a list of object paths or \"Parent/*\", got " + shown(*j));
      GameObject& parent = at(p.substr(0, p.size() - 2), s);
      for (GameObject* c : parent.children())
        if (!slot.push(c)) s.fail(missing(*c, slot.partName(), 0));
      return;
    }
    if (!j->is_array()) s.fail("expected a list of object paths, got " + shown(*j));
    for (size_t i = 0; i < j->size(); ++i) {
      const json& e = (*j)[i];
      if (e.is_null()) {
        slot.push(nullptr);
        continue;
      }
      if (!e.is_string()) s.at(i).fail("expected an object path or null, got " + shown(e));
      Target t = target(e.get<std::string>(), slot.partName(), s.at(i));
      if (!slot.push(t.object, t.index)) s.at(i).fail(missing(*t.object, slot.partName(), t.index));
    }
  }

  void finish() const {
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end()) spot_.at(it.key()).fail("unknown field");
  }

 private:
  template <class T>
  void read(const char* n, T& v) {
    if (const json* j = find(n)) readJson(*j, spot_.at(n), v);
  }
  const json* find(const char* n) {
    seen_.push_back(n);
    auto it = j_.find(n);
    return it == j_.end() ? nullptr : &*it;
  }
  GameObject& at(const std::string& path, const JsonSpot& s) const {
    GameObject* o = scene_.find(path);
    if (!o) s.fail("no object at path \"" + path + "\"");
    return *o;
  }
  struct Target {
    GameObject* object;
    size_t index;
  };
  // "Path" or "Path#part[N]"; the named kind must be the one the field holds.
  Target target(const std::string& text, const char* partName, const JsonSpot& s) const {
    PartReference ref;
    if (std::string why = PartReference::parse(text, ref); !why.empty()) s.fail(why + ", got \"" + text + "\"");
    if (!ref.part.empty() && ref.part != partName)
      s.fail("\"" + text + "\" names a " + ref.part + ", but this field holds " + article(partName));
    return {&at(ref.path, s), ref.index};
  }
  static std::string article(const std::string& partName) {
    bool vowel = !partName.empty() && std::string("aeiouAEIOU").find(partName[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + partName;
  }
  static std::string missing(const GameObject& o, const char* partName, size_t index) {
    std::string which = index == 0 ? partName : std::string(partName) + "[" + std::to_string(index) + "]";
    return "object \"" + o.path() + "\" has no " + which;
  }

  const json& j_;
  JsonSpot spot_;
  const Scene& scene_;
  std::vector<std::string> seen_;
};
}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

std::filesystem::path SceneLoader::sceneFile(const std::filesystem::path& dataDir, int number) {
  if (number < 0 || number > 99) return {};
  char prefix[4];
  std::snprintf(prefix, sizeof prefix, "%02d_", number);
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(dataDir / "scenes", ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && e.path().extension() == ".json") found.push_back(e.path());
  }
  if (found.size() > 1) {
    // A stray copy (00_menu_old.json) must not silently take the place of the scene.
    std::sort(found.begin(), found.end());
    std::string names;
    for (const auto& f : found) names += (names.empty() ? "" : ", ") + f.filename().string();
    throw SceneError("scene " + std::to_string(number), "",
                     "two files for one scene number in " + (dataDir / "scenes").string() + ": " + names);
  }
  return found.empty() ? std::filesystem::path() : found.front();
}

json SceneLoader::parseFile(const std::filesystem::path& file, const std::string& shown) {
  std::string why;
  std::optional<std::string> text = readDataFile(file, DataFileLimits::kSceneBytes, &why);
  if (!text) throw SceneError(shown, "", "cannot read the file: " + why);
  return parseJsonText(*text, shown);
}

std::string SceneLoader::shownName(const std::filesystem::path& file) const {
  // Lexically: the name as found in the folder, not where a link leads.
  auto base = engine_.assets().dataDir().parent_path();
  auto rel = base.empty() ? std::filesystem::path() : file.lexically_normal().lexically_relative(base.lexically_normal());
  return rel.empty() || *rel.begin() == ".." ? file.string() : rel.string();
}

json SceneLoader::parseDataFile(const std::filesystem::path& file, const std::string& shown) const {
  if (std::string why = engine_.assets().outsideReason(file); !why.empty()) throw SceneError(shown, "", why);
  return parseFile(file, shown);
}

std::unique_ptr<Scene> SceneLoader::load(int number, const std::filesystem::path& file) {
  file_ = shownName(file);
  json doc = parseDataFile(file, file_);
  JsonObjectReader top(doc, {file_, ""});
  const json* objects = top.raw("objects");
  std::string title;
  top.opt("title", title);
  top.finish();
  if (!objects || !objects->is_array()) JsonSpot{file_, "objects"}.fail("expected a list of objects");

  auto scene = std::make_unique<Scene>(engine_, number, file_);
  scene_ = scene.get();
  scene->beginBuild();
  for (size_t i = 0; i < objects->size(); ++i)
    buildObject((*objects)[i], "objects[" + std::to_string(i) + "]", nullptr, 0);
  for (DeferredFields& d : partRefs_) {
    FieldReader reader(d.fields, {file_, d.where}, *scene_);
    d.visit(reader);
    reader.finish();
  }
  for (PendingScript& p : scripts_) resolveScript(p);
  for (PendingBinding& b : bindings_) bindButton(b);
  scene_ = nullptr;
  return scene;
}

json SceneLoader::expandPrefab(const json& j, const JsonSpot& spot) {
  std::string name;
  readJson(j["prefab"], spot.at("prefab"), name);
  if (std::string why = Assets::unsafeReason(name); !why.empty()) spot.at("prefab").fail("unsafe prefab name: " + why);
  auto folder = engine_.assets().dataDir() / "prefabs";
  auto path = folder / (name + ".json");
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
    spot.at("prefab").fail("no prefab \"" + name + "\" in " + shownName(folder));
  std::string shownPrefab = shownName(path);
  json merged = parseDataFile(path, shownPrefab);
  if (!merged.is_object()) throw SceneError(shownPrefab, "", "expected one object {...}");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "prefab" && it.key() != "overrides") merged[it.key()] = *it;
  if (auto ov = j.find("overrides"); ov != j.end()) {
    JsonSpot os = spot.at("overrides");
    if (!ov->is_object()) os.fail("expected {\"Child/Path\": {...}}");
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
      node->merge_patch(*it);
    }
  }
  return merged;
}

void SceneLoader::buildObject(const json& jin, const std::string& where, GameObject* parent, int depth) {
  JsonSpot spot{file_, where};
  if (depth > kMaxDepth) spot.fail("objects nested too deep (a prefab that contains itself?)");
  if (!jin.is_object()) spot.fail("expected an object {...}, got " + shown(jin));
  json expanded;
  const json* jp = &jin;
  if (jin.contains("prefab")) {
    expanded = expandPrefab(jin, spot);
    jp = &expanded;
  }
  JsonObjectReader r(*jp, spot);
  std::string name;
  if (!r.opt("name", name) || name.empty()) spot.at("name").fail("every object needs a name");
  if (name.find_first_of("/#") != std::string::npos) spot.at("name").fail("a name may not contain \"/\" or \"#\"");
  GameObject& o = scene_->create(name, parent);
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
  r.opt("pos", pos);
  o.setLocalPosition(pos);
  float rot = 0;
  r.opt("rotation", rot);
  o.setLocalRotation(rot);

  if (const json* onClick = readParts(r, o, engine_.assets(), partRefs_))
    bindings_.push_back({o.get<Button>(), *onClick, where + ".button.onClick"});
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
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::unique_ptr<Behaviour> b = engine_.registry().create(it.key());
    if (!b) spot.at(it.key()).fail("unknown script \"" + it.key() + "\"");
    if (!it->is_object()) spot.at(it.key()).fail("expected the script's fields {...}");
    Behaviour* raw = b.get();
    o.attach(std::move(b));
    scripts_.push_back({raw, *it, spot.at(it.key()).path});
  }
}

void SceneLoader::resolveScript(PendingScript& p) {
  FieldReader reader(p.fields, {file_, p.where}, *scene_);
  p.script->fields(reader);
  reader.finish();
}

void SceneLoader::bindButton(PendingBinding& p) {
  JsonSpot spot{file_, p.where};
  if (!p.actions.is_array()) spot.fail("expected a list of {\"object\", \"script\", \"method\"}");
  for (size_t i = 0; i < p.actions.size(); ++i) {
    JsonObjectReader r(p.actions[i], spot.at(i));
    std::string path, script, method;
    r.opt("object", path);
    r.opt("script", script);
    r.opt("method", method);
    r.finish();
    GameObject* target = objectAt(path, spot.at(i).at("object"));
    Behaviour* chosen = nullptr;
    const ScriptRegistry::Method* call = nullptr;
    for (const auto& part : target->parts()) {
      auto* b = dynamic_cast<Behaviour*>(part.get());
      if (!b || (!script.empty() && script != b->className())) continue;
      if ((call = engine_.registry().findMethod(b->className(), method))) {
        chosen = b;
        break;
      }
    }
    if (!chosen)
      spot.at(i).at("method").fail("no script on \"" + path + "\" has a bindable method \"" + method + "\"");
    p.button->addListener(*chosen, [chosen, call] { (*call)(*chosen); });
  }
}

GameObject* SceneLoader::objectAt(const std::string& path, const JsonSpot& spot) const {
  GameObject* o = scene_->find(path);
  if (!o) spot.fail("no object at path \"" + path + "\"");
  return o;
}

}  // namespace playroom
