/*
 * Turns the part keys of one scene object into attached components, checking the values and asset
 * files on the way. Most kinds go through part(), which fills a fresh component, rejects leftover
 * keys and only then attaches it, so a fault never leaves a half-read part on the object. The
 * order of the calls in readParts matters: a region collider looks up the sprite already attached
 * to the same object. Wheel joints go through listed() instead, which attaches them at once and
 * queues their fields for the caller to read later.
 */
#include "platform/scene/PartReaders.h"

#include "platform/parts/Animator.h"
#include "platform/services/Assets.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/parts/Material.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ConvexPieces.h"
#include "platform/vector/SvgRegion.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include "platform/physics/WheelJoint2D.h"

namespace playroom {

using nlohmann::json;

namespace {

// Returns only when the asset is usable, since fail() throws. The path itself is judged first, so
// the file lookups below see only paths that passed.
void checkAsset(const std::string& relative, const JsonSpot& s, const Assets& assets, bool sound) {
  if (std::string why = Assets::unsafeReason(relative); !why.empty()) s.fail("unsafe asset path \"" + relative + "\": " + why);
  std::string why = sound ? assets.soundProblem(relative) : assets.problem(relative);
  // The match is on the exact text Assets returns. If that wording changes, a missing file still
  // fails, but through the general message on the next line.
  if (why == "no such file") s.fail(std::string("no such ") + (sound ? "sound" : "file") + " \"" + relative + "\"");
  if (!why.empty()) s.fail(std::string(sound ? "sound" : "file") + " \"" + relative + "\": " + why);
}

// A picture given as file:PATH must be a usable file inside the data folders.
void checkPictureFile(const std::string& picture, const JsonSpot& s, const Assets& assets) {
  // For example "file:art/cat.png" checks "art/cat.png"; a picture of another kind passes through
  // untouched.
  if (picture.rfind("file:", 0) == 0) checkAsset(picture.substr(5), s, assets, false);
}

// Its length is also used to strip the prefix: "region:art/car.svg#body" becomes
// "art/car.svg#body", the form loadRegion takes.
constexpr std::string_view kRegionKind = "region:";

// The region a "region:art/x.svg#id" picture names, read and checked now so that a
// wrong id or an unsupported outline stops the load instead of drawing nothing.
svg::SvgRegion loadRegion(const std::string& name, const JsonSpot& s, const Assets& assets) {
  // The name comes without its "region:" prefix, which the message puts back.
  std::string file, id, why;
  if (!svg::splitRegionName(name, file, id)) s.fail("expected region:FILE.svg#ID, got \"region:" + name + "\"");
  checkAsset(file, s, assets, false);
  // The result of find() is dereferenced without a test, which relies on checkAsset having passed
  // for the same file. The read is bounded by kPictureBytes.
  std::optional<std::string> text = readDataFile(*assets.find(file), DataFileLimits::kPictureBytes, &why);
  if (!text) s.fail(file + ": " + why);
  auto region = svg::SvgRegion::make(*text, id, &why);
  if (!region) s.fail(file + ": " + why);
  return std::move(*region);
}

void readPicture(JsonObjectReader& r, Picture& p, const Assets& assets) {
  if (r.opt("picture", p.image)) {
    static const char* kinds[] = {"glyph:", "emoji:", "shape:", "file:", "region:"};
    bool known = false;
    // A prefix counts only at position 0, so "my glyph:X" is refused. Without a "picture" key the
    // whole block is skipped and the part keeps its default image.
    for (const char* k : kinds) known = known || p.image.rfind(k, 0) == 0;
    if (!known) r.spot().at("picture").fail("expected glyph:X, emoji:X, shape:NAME, file:PATH or region:PATH#ID, got \"" + p.image + "\"");
    checkPictureFile(p.image, r.spot().at("picture"), assets);
    // The region is dropped here: the call is made for its errors. A region collider on the same
    // object loads it again for its outline.
    if (p.image.rfind(kRegionKind, 0) == 0) loadRegion(p.image.substr(kRegionKind.size()), r.spot().at("picture"), assets);
  }
  r.opt("size", p.size);
  r.opt("fill", p.fill);
}

// Curves of a region outline are cut finer than this (world units) for its collider.
constexpr double kRegionTolerance = 0.01;

// Appends rather than replaces, so several outlines add up in one collider: outlines that split
// into 2 and 3 pieces leave 5. A failed split is reported at the outline it came from.
void addPieces(const Polygon& outline, const JsonSpot& spot, Collider2D& c) {
  ConvexSplit split = splitIntoConvexPieces(outline);
  if (!split.error.empty()) spot.fail(split.error);
  for (Polygon& piece : split.pieces) c.pieces.push_back(std::move(piece));
}

// A "region" collider takes the outline of the region picture of the sprite on its own
// object, at that sprite's size: the shape is written once, in the SVG file.
void readRegionPieces(JsonObjectReader& r, Collider2D& c, const GameObject& o, const Assets& assets) {
  // Sees only a sprite attached before the collider is read, with its picture and size already
  // filled in.
  const Sprite* sprite = o.get<Sprite>();
  JsonSpot s = r.spot().at("shape");
  if (!sprite || sprite->picture.image.rfind(kRegionKind, 0) != 0)
    s.fail("a region collider needs a sprite with a region:FILE.svg#ID picture on its object");
  svg::SvgRegion region = loadRegion(sprite->picture.image.substr(kRegionKind.size()), s, assets);
  // The outline is scaled by the sprite's size; the collider's own "size" key has no part in it.
  addPieces(region.corners(sprite->picture.size, kRegionTolerance), s, c);
}

// A polygon collider's "points" (one outline) or "pieces" (a list of outlines), each a
// simple polygon of [x, y] corners in either turning sense, convex or not: each is split
// here into the convex pieces the physics engine takes.
void readPolygonPieces(JsonObjectReader& r, Collider2D& c) {
  // Outlines are gathered with their paths first and cut last, so the checks against the shape
  // come before any splitting and a bad outline can still be named, such as pieces[1].
  std::vector<std::pair<Polygon, JsonSpot>> outlines;
  auto readOutline = [&](const json& j, const JsonSpot& s) {
    if (!j.is_array()) s.fail("expected a list of [x, y] corners");
    Polygon p;
    // Each corner is read straight into the new last element, and a bad one is named by its index,
    // such as points[3].
    for (size_t i = 0; i < j.size(); ++i) readJson(j[i], s.at(i), p.emplace_back());
    outlines.emplace_back(std::move(p), s);
  };
  // Both keys may be given together; the outline from "points" then comes first.
  if (const json* points = r.raw("points")) readOutline(*points, r.spot().at("points"));
  if (const json* pieces = r.raw("pieces")) {
    JsonSpot s = r.spot().at("pieces");
    if (!pieces->is_array()) s.fail("expected a list of outlines");
    for (size_t i = 0; i < pieces->size(); ++i) readOutline((*pieces)[i], s.at(i));
  }
  bool polygon = c.shape == Collider2D::Shape::Polygon;
  // This runs for boxes and circles too, so that stray points get this message instead of being
  // reported as an unknown key.
  if (!outlines.empty() && !polygon) r.spot().at("shape").fail("points and pieces need \"shape\": \"polygon\"");
  // An empty "pieces" list gives no outline and ends here as well.
  if (polygon && outlines.empty()) r.spot().fail("a polygon collider needs \"points\" or \"pieces\"");
  for (auto& [outline, spot] : outlines) addPieces(outline, spot, c);
}

// One part {...}, or several of a kind [{...}, {...}] attached in list order.
template <class Part, class F>
void part(JsonObjectReader& obj, const char* key, GameObject& o, F&& fill) {
  // A missing key attaches nothing, and neither does an empty list.
  const json* j = obj.raw(key);
  if (!j) return;
  auto one = [&](const json& pj, JsonSpot spot) {
    JsonObjectReader r(pj, spot);
    auto p = std::make_unique<Part>();
    // The part is not on the object yet, so fill can look up only parts attached earlier,
    // including earlier entries of the same list.
    fill(r, *p);
    // Every key a kind accepts must be asked for inside fill, or it is rejected here.
    r.finish();
    o.attach(std::move(p));
  };
  if (!j->is_array()) return one(*j, obj.spot().at(key));
  // The index becomes part of the error path: the second collider of objects[2] is
  // objects[2].collider[1].
  for (size_t i = 0; i < j->size(); ++i) one((*j)[i], obj.spot().at(key).at(i));
}

// A part that lists its own fields: attached now, its fields read with the scripts'.
template <class Part>
void listed(JsonObjectReader& obj, const char* key, GameObject& o, std::vector<DeferredFields>& later) {
  const json* j = obj.raw(key);
  if (!j) return;
  auto one = [&](const json& pj, const JsonSpot& spot) {
    // Checked now because no JsonObjectReader is made here to look at the value.
    if (!pj.is_object()) spot.fail("expected an object {...}, got " + pj.dump());
    Part& p = o.add<Part>();
    // The settings are copied, so the entry does not depend on the JSON staying alive. The part is
    // captured by reference, so it must still exist at the same address when visit is called.
    later.push_back({pj, spot.path, [&p](FieldVisitor& v) { p.fields(v); }});
  };
  if (!j->is_array()) return one(*j, obj.spot().at(key));
  for (size_t i = 0; i < j->size(); ++i) one((*j)[i], obj.spot().at(key).at(i));
}

}  // namespace

const json* readParts(JsonObjectReader& obj, GameObject& o, const Assets& assets, std::vector<DeferredFields>& later) {
  // The sprite comes first because the region collider further down reads its picture and size.
  part<Sprite>(obj, "sprite", o, [&](JsonObjectReader& r, Sprite& s) {
    readPicture(r, s.picture, assets);
    r.opt("color", s.color);
    r.opt("order", s.order);
  });
  // The canvas has no settings, so finish() rejects any key inside it.
  part<Canvas>(obj, "canvas", o, [](JsonObjectReader&, Canvas&) {});
  part<UIImage>(obj, "image", o, [&](JsonObjectReader& r, UIImage& s) {
    readPicture(r, s.picture, assets);
    r.opt("color", s.color);
    r.opt("raycastTarget", s.raycastTarget);
  });
  part<TextLabel>(obj, "label", o, [&](JsonObjectReader& r, TextLabel& t) {
    r.opt("text", t.text);
    r.opt("size", t.size);
    r.opt("color", t.color);
    r.opt("bold", t.bold);
    r.opt("emoji", t.emoji);
  });
  const json* onClick = nullptr;
  part<Button>(obj, "button", o, [&](JsonObjectReader& r, Button& b) {
    r.opt("size", b.size);
    r.opt("interactable", b.interactable);
    // This is a pointer into the caller's JSON, not a copy, so that JSON must live until the list
    // is bound.
    onClick = r.raw("onClick");
  });
  part<SoundSource>(obj, "sound", o, [&](JsonObjectReader& r, SoundSource& s) {
    // The file is checked only when a clip is given; a source without one keeps its default.
    if (r.opt("clip", s.clip)) checkAsset(s.clip, r.spot().at("clip"), assets, true);
    r.opt("volume", s.volume);
    r.opt("playOnEnable", s.playOnEnable);
  });
  part<ParticleEffect>(obj, "particles", o, [&](JsonObjectReader& r, ParticleEffect& p) {
    r.opt("count", p.count);
    r.opt("speedMin", p.speedMin);
    r.opt("speedMax", p.speedMax);
    r.opt("lifetime", p.lifetime);
    r.opt("size", p.size);
    r.opt("gravity", p.gravity);
    r.opt("shape", p.shape);
    r.opt("colors", p.colors);
  });
  part<Animator>(obj, "animator", o, [&](JsonObjectReader& r, Animator& a) {
    if (const json* poses = r.raw("poses")) {
      JsonSpot s = r.spot().at("poses");
      if (!poses->is_object()) s.fail("expected {\"parameter\": \"picture\"}");
      for (auto it = poses->begin(); it != poses->end(); ++it) {
        // The key is the parameter and the value its picture. Indexing creates the entry, which is
        // then read in place.
        readJson(*it, s.at(it.key()), a.poses[it.key()]);
        checkPictureFile(a.poses[it.key()], s.at(it.key()), assets);
      }
    }
  });
  part<Material>(obj, "material", o, [&](JsonObjectReader& r, Material& m) {
    if (const json* offs = r.raw("offsets")) {
      JsonSpot s = r.spot().at("offsets");
      if (!offs->is_object()) s.fail("expected {\"_MainTex\": [x, y]}");
      for (auto it = offs->begin(); it != offs->end(); ++it) {
        // Declared inside the loop so that each texture name starts from a fresh value.
        Vec2 v;
        readJson(*it, s.at(it.key()), v);
        m.setTextureOffset(it.key(), v);
      }
    }
  });
  part<Camera>(obj, "camera", o, [&](JsonObjectReader& r, Camera& c) {
    r.opt("orthographicSize", c.orthographicSize);
    r.opt("background", c.background);
    // Tested after the read and whether or not the key was given. Both 0 and negative sizes are
    // refused.
    if (c.orthographicSize <= 0) r.spot().at("orthographicSize").fail("must be above 0");
  });
  part<Backdrop>(obj, "backdrop", o, [&](JsonObjectReader& r, Backdrop& b) {
    r.opt("skyTop", b.skyTop);
    r.opt("skyBottom", b.skyBottom);
    r.opt("sun", b.sun);
    r.opt("sunPos", b.sunPos);
    r.opt("sunRadius", b.sunRadius);
    r.opt("sunColor", b.sunColor);
    if (const json* clouds = r.raw("clouds")) {
      JsonSpot s = r.spot().at("clouds");
      if (!clouds->is_array()) s.fail("expected a list of clouds");
      for (size_t i = 0; i < clouds->size(); ++i) {
        // Each cloud has its own reader, so a misspelt key is named at its entry, such as
        // clouds[1], not at the backdrop.
        JsonObjectReader c((*clouds)[i], s.at(i));
        Cloud cloud;
        c.opt("pos", cloud.pos);
        c.opt("scale", cloud.scale);
        c.finish();
        b.clouds.push_back(cloud);
      }
    }
    if (const json* hills = r.raw("hills")) {
      JsonSpot s = r.spot().at("hills");
      if (!hills->is_array()) s.fail("expected a list of hills");
      for (size_t i = 0; i < hills->size(); ++i) {
        JsonObjectReader h((*hills)[i], s.at(i));
        // A new hill for each entry: keys left out take the defaults, not the values of the hill
        // before.
        Hill hill;
        h.opt("color", hill.color);
        h.opt("baseY", hill.baseY);
        h.opt("amplitude", hill.amplitude);
        h.opt("wavelength", hill.wavelength);
        h.opt("phase", hill.phase);
        h.finish();
        b.hills.push_back(hill);
      }
    }
  });
  part<Body2D>(obj, "body", o, [&](JsonObjectReader& r, Body2D& b) {
    std::string type;
    // Without a "type" key the body keeps its default type.
    if (r.opt("type", type)) {
      if (type == "static") b.type = Body2D::Type::Static;
      else if (type == "kinematic") b.type = Body2D::Type::Kinematic;
      else if (type == "dynamic") b.type = Body2D::Type::Dynamic;
      else r.spot().at("type").fail("expected static, kinematic or dynamic, got \"" + type + "\"");
    }
    r.opt("gravityScale", b.gravityScale);
    r.opt("linearDamping", b.linearDamping);
    r.opt("angularDamping", b.angularDamping);
    r.opt("fixedRotation", b.fixedRotation);
  });
  part<Collider2D>(obj, "collider", o, [&](JsonObjectReader& r, Collider2D& c) {
    std::string shape;
    if (r.opt("shape", shape)) {
      if (shape == "box") c.shape = Collider2D::Shape::Box;
      else if (shape == "circle") c.shape = Collider2D::Shape::Circle;
      else if (shape == "polygon" || shape == "region") c.shape = Collider2D::Shape::Polygon;
      else r.spot().at("shape").fail("expected box, circle, polygon or region, got \"" + shape + "\"");
    }
    // The region branch never asks for "points" or "pieces", so finish() rejects them beside
    // "region". Without a "shape" key the polygon branch judges by the collider's default shape.
    if (shape == "region") readRegionPieces(r, c, o, assets);
    else readPolygonPieces(r, c);
    r.opt("size", c.size);
    r.opt("radius", c.radius);
    r.opt("offset", c.offset);
    r.opt("enabled", c.enabled);
    r.opt("isTrigger", c.isTrigger);
    r.opt("density", c.density);
    r.opt("friction", c.friction);
    r.opt("bounciness", c.bounciness);
  });
  // Read once every object exists: the wheel may come later in the file.
  listed<WheelJoint2D>(obj, "wheelJoint", o, later);
  // Null when no button gave an "onClick".
  return onClick;
}

}  // namespace playroom
