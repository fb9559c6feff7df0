// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script/StateDump.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/core/PartReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"

namespace playroom {

using nlohmann::json;

double shortestDecimal(float v) {
#ifdef __EMSCRIPTEN__
  return shortestDecimalByPrintf(v);
#else
  char buf[32];
  // to_chars writes no terminator, so one byte is held back for the one that strtod needs.
  auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
#endif
}

double shortestDecimalByPrintf(float v) {
  // As to_chars writes a float with no format given: the shortest form that reads back
  // to v, in fixed or scientific notation, whichever is shorter (fixed on a tie). Fixed
  // keeps every digit before the point, so a large whole number reads back exactly.
  if (v != v) return static_cast<double>(v);
  double d = static_cast<double>(v);
  char sci[48], fixed[96];
  // Nine significant digits tell any two floats apart, so the loop finds a match by the last round
  // at the latest.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, d);
    if (std::strtof(sci, nullptr) == v) break;
  }
  int sciLength = static_cast<int>(std::strlen(sci));
  for (int decimals = 0;; ++decimals) {
    int n = std::snprintf(fixed, sizeof fixed, "%.*f", decimals, d);
    // Fixed notation may be as long as the scientific one but not longer, which also ends the
    // loop. 0.1f has "1e-01", 5 characters, and "0.1" matches at 3. For 1e-7f, "0.000" still fits,
    // "0.0000" does not, and the scientific form is used.
    if (n < 0 || n > sciLength) break;
    if (std::strtof(fixed, nullptr) == v) return std::strtod(fixed, nullptr);
  }
  return std::strtod(sci, nullptr);
}

namespace {
json vec(Vec3 v) { return {shortestDecimal(v.x), shortestDecimal(v.y), shortestDecimal(v.z)}; }
json color(Color c) { return {shortestDecimal(c.r), shortestDecimal(c.g), shortestDecimal(c.b), shortestDecimal(c.a)}; }
json refText(GameObject* o, const char* partName, size_t index) {
  // A reference that is not set becomes null, which keeps it apart from any path.
  return o ? json(PartReference::format(*o, partName, index)) : json(nullptr);
}

class DumpVisitor final : public FieldVisitor {
 public:
  json out = json::object();
  void value(const char* n, int& v) override { out[n] = v; }
  void value(const char* n, float& v) override { out[n] = shortestDecimal(v); }
  void value(const char* n, bool& v) override { out[n] = v; }
  void value(const char* n, std::string& v) override { out[n] = v; }
  void value(const char* n, Vec2& v) override { out[n] = {shortestDecimal(v.x), shortestDecimal(v.y)}; }
  void value(const char* n, Vec3& v) override { out[n] = vec(v); }
  void value(const char* n, Color& v) override { out[n] = color(v); }
  void value(const char* n, std::vector<std::string>& v) override { out[n] = v; }
  void value(const char* n, std::vector<Color>& v) override {
    json a = json::array();
    for (Color c : v) a.push_back(color(c));
    out[n] = a;
  }
  void reference(const char* n, RefSlot& s) override { out[n] = refText(s.get(), s.partName(), s.index()); }
  void referenceList(const char* n, RefListSlot& s) override {
    json a = json::array();
    for (size_t i = 0; i < s.size(); ++i) a.push_back(refText(s.get(i), s.partName(), s.index(i)));
    out[n] = a;
  }
  void recordList(const char* n, RecordListSlot& s) override {
    json a = json::array();
    for (size_t i = 0; i < s.size(); ++i) {
      // A fresh visitor for each record, as records share field names and would overwrite each
      // other in one object.
      DumpVisitor record;
      s.visit(i, record);
      a.push_back(std::move(record.out));
    }
    out[n] = a;
  }
  void namedValues(const char* n, NamedValuesSlot& s) override {
    // One visitor for all the names, so that their values gather in a single object.
    DumpVisitor values;
    for (const std::string& name : s.names()) s.visit(name, values);
    out[n] = values.out;
  }
  void choice(const char* n, int& v, std::initializer_list<const char*> words) override {
    // A value outside the list is written as the bare number: with three words, 1 gives the second
    // word and 3 gives 3.
    out[n] = v >= 0 && v < static_cast<int>(words.size()) ? json(words.begin()[v]) : json(v);
  }
  void convexPieces(const char*, const char* listName, std::vector<std::vector<Vec2>>& pieces) override {
    json a = json::array();
    for (const auto& piece : pieces) {
      json corners = json::array();
      for (Vec2 c : piece) corners.push_back({shortestDecimal(c.x), shortestDecimal(c.y)});
      a.push_back(std::move(corners));
    }
    out[listName] = a;
  }
  void regionPieces(const char*, const GameObject&, std::vector<std::vector<Vec2>>& pieces) override {
    // The first name is ignored by convexPieces(), so it may be empty; the result goes under
    // "pieces".
    convexPieces("", "pieces", pieces);
  }
  void asset(const char* n, std::string& v, AssetKind) override { out[n] = v; }
  bool wantsState() const override { return true; }
};

json fieldsOf(Component& part) {
  DumpVisitor v;
  part.fields(v);
  // out is a member, not the local itself, so without the move it would be copied.
  return std::move(v.out);
}

// Built-in parts by name; several of one kind become a list, as scene data writes them.
json partsOf(const GameObject& o) {
  json parts = json::object();
  for (const auto& part : o.parts()) {
    if (part->isScript()) continue;
    // Indexing creates a null entry for a kind not met before, and the branches below rely on
    // that.
    json& slot = parts[part->partName()];
    json f = fieldsOf(*part);
    // fieldsOf() returns an object, so an array in the slot can only be a list begun here. Three
    // parts of a kind go from A to [A, B] to [A, B, C].
    if (slot.is_null()) slot = std::move(f);
    else if (slot.is_array()) slot.push_back(std::move(f));
    else slot = json::array({std::move(slot), std::move(f)});
  }
  return parts;
}

json eventJson(const Event& e) {
  json j{{"frame", e.frame}, {"type", e.type}};
  // The scene number is written for load events only, and the object below only when the event
  // names one.
  if (e.type == "load") j["scene"] = e.scene;
  if (!e.object.empty()) j["object"] = e.object;
  return j;
}
}  // namespace

json dumpState(const Engine& engine) {
  auto& eng = const_cast<Engine&>(engine);  // field visitors take references; nothing is written
  json j;
  j["frame"] = engine.time().frame();
  j["time"] = engine.time().now();
  j["scene"] = engine.activeSceneNumber();
  j["quit"] = engine.quitRequested();
  json events = json::array();
  for (const Event& e : eng.events().all()) events.push_back(eventJson(e));
  j["events"] = events;
  json objects = json::array();
  // Without a scene, "objects" is still written, as an empty list.
  if (Scene* scene = engine.scene()) {
    scene->forEach([&](GameObject& o) {
      json oj;
      oj["path"] = o.path();
      oj["active"] = o.activeSelf();
      oj["inScene"] = o.activeInScene();
      oj["tag"] = o.tag();
      oj["pos"] = vec(o.position());
      // An object with both a sprite and an image reports the sprite's color.
      if (auto* s = o.get<Sprite>()) oj["color"] = color(s->color);
      else if (auto* i = o.get<UIImage>()) oj["color"] = color(i->color);
      else oj["color"] = nullptr;
      auto* label = o.get<TextLabel>();
      oj["text"] = label ? json(label->text) : json(nullptr);
      json scripts = json::object();
      // Scripts are picked out here and skipped by partsOf(), so no component appears under both
      // keys.
      for (const auto& part : o.parts())
        if (auto* b = dynamic_cast<Behaviour*>(part.get())) scripts[b->className()] = fieldsOf(*b);
      oj["scripts"] = scripts;
      oj["parts"] = partsOf(o);
      objects.push_back(std::move(oj));
    });
  }
  j["objects"] = objects;
  j["settings"] = toJson(engine.profile().settings());
  j["progress"] = toJson(engine.profile().progress());
  return j;
}

}  // namespace playroom
