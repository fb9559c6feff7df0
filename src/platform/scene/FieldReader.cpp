// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene/FieldReader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/core/PartReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "platform/physics/ConvexSplitMemo.h"
#include "platform/scene/RegionMemo.h"
#include "platform/services/Assets.h"
#include "platform/base/DataFile.h"
#include "platform/vector/SvgRegion.h"

namespace playroom {

using nlohmann::json;

namespace {
// Judges by the first letter alone: "image" gives "an image", "sprite" gives "a sprite", and an
// empty name gets "a ".
std::string article(const std::string& partName) {
  bool vowel = !partName.empty() && std::string("aeiouAEIOU").find(partName[0]) != std::string::npos;
  return (vowel ? "an " : "a ") + partName;
}
// The index is shown only when it isn't 0, so index 2 of a sprite reads "has no sprite[2]" and
// index 0 just "has no sprite".
std::string missing(const GameObject& o, const char* partName, size_t index) {
  std::string which = index == 0 ? partName : std::string(partName) + "[" + std::to_string(index) + "]";
  return "object \"" + o.path() + "\" has no " + which;
}

constexpr std::string_view kRegionKind = "region:";
// Curves of a region outline are cut finer than this (world units) for its collider.
constexpr double kRegionTolerance = 0.01;

// Appends to pieces without clearing it, so that several outlines can add up to one collider;
// emptying it first is the caller's job.
void addPieces(const Polygon& outline, const JsonSpot& spot, bool keep, std::vector<std::vector<Vec2>>& pieces) {
  ConvexSplit split = keep ? ConvexSplitMemo::split(outline) : splitIntoConvexPieces(outline);
  if (!split.error.empty()) spot.fail(split.error);
  // split is a local value, so its pieces can be moved out without touching what the memo keeps.
  for (Polygon& piece : split.pieces) pieces.push_back(std::move(piece));
}
}  // namespace

// Only a reference to the JSON is kept, so the value must outlive the reader.
FieldReader::FieldReader(const json& j, JsonSpot spot, const Scene& scene, const Assets& assets, RegionMemo& memo)
    : j_(j), spot_(std::move(spot)), scene_(scene), assets_(assets), memo_(memo) {
  if (!j_.is_object()) spot_.fail("expected an object {...}, got " + shown(j_));
}

const json* FieldReader::find(const char* n) {
  // The name is noted even when the key is absent. finish() relies on this list, so each lookup of
  // a field has to go through here.
  seen_.push_back(n);
  auto it = j_.find(n);
  return it == j_.end() ? nullptr : &*it;
}

// fail() throws and never returns, so the object is known to exist at the dereference.
GameObject& FieldReader::at(const std::string& path, const JsonSpot& s) const {
  GameObject* o = scene_.find(path);
  if (!o) s.fail("no object at path \"" + path + "\"");
  return *o;
}

// "Path" or "Path#part[N]"; the named kind must be the one the field holds.
FieldReader::Target FieldReader::target(const std::string& text, const char* partName, const JsonSpot& s) const {
  PartReference ref;
  if (std::string why = PartReference::parse(text, ref); !why.empty()) s.fail(why + ", got \"" + text + "\"");
  // A text that names no part is accepted for any field; the kind is compared only when it was
  // written out.
  if (!ref.part.empty() && ref.part != partName)
    s.fail("\"" + text + "\" names " + article(ref.part) + ", but this field holds " + article(partName));
  return {&at(ref.path, s), ref.index};
}

// An absent key leaves the slot as it was, while an explicit null empties it.
void FieldReader::reference(const char* n, RefSlot& slot) {
  const json* j = find(n);
  if (!j) return;
  JsonSpot s = spot_.at(n);
  if (j->is_null()) {
    slot.set(nullptr);
    return;
  }
  if (!j->is_string()) s.fail("expected an object path or null, got " + shown(*j));
  Target t = target(j->get<std::string>(), slot.partName(), s);
  // The slot refuses an object that lacks the wanted part at that index, and the refusal becomes
  // the error.
  if (!slot.set(t.object, t.index)) s.fail(missing(*t.object, slot.partName(), t.index));
}

void FieldReader::referenceList(const char* n, RefListSlot& slot) {
  const json* j = find(n);
  if (!j) return;
  JsonSpot s = spot_.at(n);
  // From here the list in the data replaces the earlier one, even when it is empty; only an absent
  // key keeps the old entries.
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
      // A null is handed to the slot instead of being skipped, so that it can hold its place among
      // the entries.
      slot.push(nullptr);
      continue;
    }
    if (!e.is_string()) s.at(i).fail("expected an object path or null, got " + shown(e));
    Target t = target(e.get<std::string>(), slot.partName(), s.at(i));
    if (!slot.push(t.object, t.index)) s.at(i).fail(missing(*t.object, slot.partName(), t.index));
  }
}

void FieldReader::recordList(const char* n, RecordListSlot& slot) {
  const json* j = find(n);
  if (!j) return;
  JsonSpot s = spot_.at(n);
  if (!j->is_array()) s.fail("expected a list of {...}, got " + shown(*j));
  // The records must exist before visit() is called with their index.
  slot.resize(j->size());
  for (size_t i = 0; i < j->size(); ++i) {
    // Each record gets a reader of its own, so finish() judges its keys apart from those of its
    // neighbours, while the memo stays shared.
    FieldReader record((*j)[i], s.at(i), scene_, assets_, memo_);
    slot.visit(i, record);
    record.finish();
  }
}

void FieldReader::namedValues(const char* n, NamedValuesSlot& slot) {
  const json* j = find(n);
  if (!j) return;
  JsonSpot s = spot_.at(n);
  if (!j->is_object()) s.fail("expected {\"name\": value, ...}, got " + shown(*j));
  FieldReader values(*j, s, scene_, assets_, memo_);
  // The names come from the data, not from a fixed listing, so each key present is visited and
  // finish() has nothing to reject.
  for (auto it = j->begin(); it != j->end(); ++it) slot.visit(it.key(), values);
}

// Stores the position of the word in words, so their order must match the numbers the field uses:
// with "left", "center", "right", the word "center" gives 1.
void FieldReader::choice(const char* n, int& v, std::initializer_list<const char*> words) {
  const json* j = find(n);
  if (!j) return;
  std::string word;
  readJson(*j, spot_.at(n), word);
  std::string expected;
  int i = 0;
  for (const char* w : words) {
    if (word == w) {
      v = i;
      return;
    }
    // Builds "left, center or right" for the error: nothing before the first word, " or " before
    // the last, commas between the others.
    expected += (i == 0 ? "" : i + 1 == static_cast<int>(words.size()) ? " or " : ", ") + std::string(w);
    ++i;
  }
  spot_.at(n).fail("expected " + expected + ", got \"" + word + "\"");
}

void FieldReader::convexPieces(const char* outlineName, const char* listName, std::vector<std::vector<Vec2>>& pieces) {
  std::vector<std::pair<Polygon, JsonSpot>> outlines;
  auto readOutline = [&](const json& j, const JsonSpot& s) {
    if (!j.is_array()) s.fail("expected a list of [x, y] corners");
    Polygon p;
    for (size_t i = 0; i < j.size(); ++i) {
      readJson(j[i], s.at(i), p.emplace_back());
      if (!limits::kSpan.holds(p.back())) s.at(i).fail(limits::kSpan.why(p.back()));
    }
    // The spot is kept with the outline because splitting comes later and its errors must still
    // name this outline.
    outlines.emplace_back(std::move(p), s);
  };
  if (const json* one = find(outlineName)) readOutline(*one, spot_.at(outlineName));
  if (const json* list = find(listName)) {
    JsonSpot s = spot_.at(listName);
    if (!list->is_array()) s.fail("expected a list of outlines");
    for (size_t i = 0; i < list->size(); ++i) readOutline((*list)[i], s.at(i));
  }
  // Without a single outline, pieces keeps what it held; otherwise the outlines of both keys
  // together replace it.
  if (outlines.empty()) return;
  pieces.clear();
  for (auto& [outline, spot] : outlines) addPieces(outline, spot, memo_.keepSplits, pieces);
}

// Here n only places the errors. It is not looked up, so this call does not make the key known to
// finish().
void FieldReader::regionPieces(const char* n, const GameObject& o, std::vector<std::vector<Vec2>>& pieces) {
  const Sprite* sprite = o.get<Sprite>();
  JsonSpot s = spot_.at(n);
  if (!sprite || sprite->picture.image.rfind(kRegionKind, 0) != 0)
    s.fail("a region collider needs a sprite with a region:FILE.svg#ID picture on its object");
  const svg::SvgRegion& region = loadRegion(sprite->picture.image.substr(kRegionKind.size()), s);
  pieces.clear();
  // The outline is taken at the picture size the sprite has now, so the sprite's fields must have
  // been read before.
  addPieces(region.corners(sprite->picture.size, kRegionTolerance), s, memo_.keepSplits, pieces);
}

void FieldReader::checkAsset(const std::string& relative, const JsonSpot& s, bool sound) const {
  // The path is judged before the assets are asked about it, so an unsafe one is never looked up.
  if (std::string why = Assets::unsafeReason(relative); !why.empty()) s.fail("unsafe asset path \"" + relative + "\": " + why);
  std::string why = sound ? assets_.soundProblem(relative) : assets_.problem(relative);
  // Matches the exact reason text from Assets; any other reason falls through to the general
  // message below.
  if (why == "no such file") s.fail(std::string("no such ") + (sound ? "sound" : "file") + " \"" + relative + "\"");
  if (!why.empty()) s.fail(std::string(sound ? "sound" : "file") + " \"" + relative + "\": " + why);
}

// The region a "region:art/x.svg#id" picture names, read and checked now so that a
// wrong id or an unsupported outline stops the load instead of drawing nothing.
const svg::SvgRegion& FieldReader::loadRegion(const std::string& name, const JsonSpot& s) const {
  // References into a std::map stay valid as entries are added, so the returned region lasts as
  // long as the memo holds it.
  if (auto known = memo_.regions.find(name); known != memo_.regions.end()) return known->second;
  std::string file, id, why;
  if (!svg::splitRegionName(name, file, id)) s.fail("expected region:FILE.svg#ID, got \"region:" + name + "\"");
  auto doc = memo_.documents.find(file);
  if (doc == memo_.documents.end()) {
    checkAsset(file, s, false);
    // Dereferencing the result of find() relies on checkAsset() having just refused a missing
    // file.
    std::optional<std::string> text = readDataFile(*assets_.find(file), DataFileLimits::kPictureBytes, &why);
    if (!text) s.fail(file + ": " + why);
    auto parsed = svg::SvgDocument::parse(*text, &why);
    if (!parsed) s.fail(file + ": " + why);
    doc = memo_.documents.emplace(file, std::move(*parsed)).first;
  }
  auto region = svg::SvgRegion::make(doc->second, id, &why);
  if (!region) s.fail(file + ": " + why);
  return memo_.regions.emplace(name, std::move(*region)).first->second;
}

void FieldReader::asset(const char* n, std::string& v, AssetKind kind) {
  const json* j = find(n);
  if (!j) return;
  JsonSpot s = spot_.at(n);
  readJson(*j, s, v);
  // A sound is a bare path with no prefix, so it skips the prefix tests below.
  if (kind == AssetKind::Sound) return checkAsset(v, s, true);
  if (kind == AssetKind::Picture) {
    static const char* kinds[] = {"glyph:", "emoji:", "shape:", "file:", "region:"};
    bool known = false;
    for (const char* k : kinds) known = known || v.rfind(k, 0) == 0;
    if (!known) s.fail("expected glyph:X, emoji:X, shape:NAME, file:PATH or region:PATH#ID, got \"" + v + "\"");
    if (v.rfind(kRegionKind, 0) == 0) loadRegion(v.substr(kRegionKind.size()), s);
  }
  // Applies to pictures and to the remaining kinds alike; "file:art/a.png" is checked as
  // "art/a.png".
  if (v.rfind("file:", 0) == 0) checkAsset(v.substr(5), s, false);
}

void FieldReader::check(const char* n, bool ok, const std::string& why) {
  // An empty name puts the error on the whole object instead of on one field.
  if (!ok) (*n ? spot_.at(n) : spot_).fail(why);
}

// Call this after the last field is read, since a key not yet asked for counts as unknown. It
// stops at the first such key.
void FieldReader::finish() const {
  for (auto it = j_.begin(); it != j_.end(); ++it)
    if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end()) spot_.at(it.key()).fail("unknown field");
}

}  // namespace playroom
