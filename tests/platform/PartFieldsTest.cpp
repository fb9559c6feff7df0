// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in parts' field listings: the loader reads every part through them, the
// dump shows them (settings and run-time state) under "parts", and copies point a
// part's references into the copy.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/parts/Animator.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Material.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/PartCatalog.h"
#include "platform/scene/SceneError.h"
#include "platform/script/StateDump.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

using nlohmann::json;

// Loads scenes through TinyScene, then compares what comes back as JSON from dumpState, or the
// error a faulty scene raises. The first three tests share kEveryPart: one checks the dump against
// the text it was loaded from, one checks it after changes from code and a few frames, one after
// copying a button. The last builds a small faulty scene per case. Tally is the script the
// fixture's button calls, so its count tells which object a click reached.
class Tally : public Script<Tally> {
 public:
  PLAYROOM_SCRIPT(Tally);
  int count = 0;
  void fields(FieldVisitor& f) override { f("count", count); }
  void Bump() { ++count; }
};

// kEveryPart names both the script Tally and, in the button's onClick, its method Bump, so a scene
// loaded from it is given this function.
void registerTally(ScriptRegistry& r) {
  r.add<Tally>();
  r.method<Tally>("Bump", &Tally::Bump);
}

// One object or more of every built-in part kind.
const char* kEveryPart = R"({"objects": [
  {"name": "Camera", "pos": [1, 2], "camera": {"orthographicSize": 4, "background": [0.5, 0.25, 0, 1]}},
  {"name": "Sky", "backdrop": {"sun": false, "sunPos": [2, 3], "skyTop": [0, 0, 0.5, 1],
    "clouds": [{"pos": [1, 2], "scale": 0.5}],
    "hills": [{"baseY": -2, "amplitude": 0.5, "wavelength": 8, "phase": 1, "color": [0, 0.5, 0, 1]}]}},
  {"name": "Hero",
   "sprite": {"picture": "emoji:🐢", "size": [2, 2], "fill": [1, 1, 0.5, 1], "color": [1, 0.5, 0.25, 1], "order": 3},
   "animator": {"poses": {"P_Jump": "emoji:🐸"}},
   "material": {"offsets": {"_MainTex": [0.5, 0]}},
   "sound": {"clip": "effects/cheer.wav", "volume": 0.5},
   "particles": {"count": 5, "speedMax": 3, "colors": [[1, 0, 0, 1], [0, 0, 1, 1]], "shape": "shape:heart"}},
  {"name": "Road", "collider": {"size": [40, 1]}},
  {"name": "Tile", "pos": [-6, 0], "collider": {"shape": "polygon", "pieces": [[[0, 0], [1, 0], [1, 1], [0, 1]]]}},
  {"name": "Car", "pos": [0, 3], "body": {"type": "dynamic", "gravityScale": 2, "linearDamping": 0.5},
   "collider": {"size": [2, 0.5], "friction": 0.25, "isTrigger": false},
   "wheelJoint": [
     {"connectedBody": "Car/Front", "anchor": [0.75, -0.5], "useMotor": true, "motorSpeed": -90, "maxMotorTorque": 20},
     {"connectedBody": "Car/Rear", "anchor": [-0.75, -0.5], "frequency": 4, "dampingRatio": 0.5}],
   "children": [
     {"name": "Front", "pos": [0.75, -0.5], "body": {}, "collider": {"shape": "circle", "radius": 0.25}},
     {"name": "Rear", "pos": [-0.75, -0.5], "body": {"type": "kinematic"}, "collider": {"shape": "circle", "radius": 0.25, "offset": [0, 0.125]}}]},
  {"name": "Canvas", "canvas": {}, "children": [
    {"name": "Title", "label": {"text": "Hello", "size": 0.5, "bold": true, "color": [0, 0, 0, 1]}},
    {"name": "Panel", "image": {"picture": "shape:rounded", "size": [4, 2], "raycastTarget": false}},
    {"name": "Again", "button": {"size": [2, 1], "onClick": [{"object": "Canvas/Again", "method": "Bump"}]},
     "scripts": {"Tally": {}}}]}]})";

// Takes a new dump on every call, so the answer is the state at that moment. The first object with
// the path is returned as a copy. With no match the result is a null JSON value, and looking up
// "parts" in it gives null again, so a wrong path shows up as a failed comparison.
json dumpedObject(Engine& e, const std::string& path) {
  json dump = dumpState(e);
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

// Every value the scene data gives is in the dump (which also holds the defaults and
// the state); numbers compare by value.
void expectContains(const json& given, const json& dumped, const std::string& where) {
  // The walk follows the keys of the given side only, so extra keys in the dump pass. A failed
  // ASSERT leaves just this call of the recursion; the callers go on with their other keys.
  if (given.is_object()) {
    ASSERT_TRUE(dumped.is_object()) << where << ": " << dumped;
    for (auto it = given.begin(); it != given.end(); ++it) {
      ASSERT_TRUE(dumped.contains(it.key())) << where << "." << it.key() << " missing in " << dumped;
      expectContains(*it, dumped[it.key()], where + "." + it.key());
    }
  } else if (given.is_array()) {
    // Lists, unlike objects, must match in length: two wheel joints in the scene data have to be
    // two in the dump, in the same order.
    ASSERT_TRUE(dumped.is_array() && dumped.size() == given.size()) << where << ": " << dumped;
    for (size_t i = 0; i < given.size(); ++i) expectContains(given[i], dumped[i], where + "[" + std::to_string(i) + "]");
  } else {
    // The comparison is exact, with no tolerance. The fixture therefore keeps to fractions such as
    // 0.125 or 0.75, which a float holds exactly; a value like 0.1 would differ once it had passed
    // through a float.
    EXPECT_EQ(given, dumped) << where;
  }
}

TEST(PartFields, TheDumpShowsEveryPartKindAsTheSceneDataGaveIt) {
  TinyScene t({kEveryPart}, registerTally);
  json scene = json::parse(kEveryPart);
  std::set<std::string> kinds;
  // A std::function, because the lambda has to call itself for the children; it captures itself by
  // reference.
  std::function<void(const json&, const std::string&)> walk = [&](const json& o, const std::string& parent) {
    // Builds the same path the dump uses: "Car" for a root, "Car/Front" for its child.
    std::string path = parent.empty() ? o["name"].get<std::string>() : parent + "/" + o["name"].get<std::string>();
    json parts = dumpedObject(t.engine(), path)["parts"];
    for (const PartKind& k : builtInParts())
      if (o.contains(k.name)) {
        kinds.insert(k.name);
        expectContains(o[k.name], parts[k.name], path + "." + k.name);
      }
    for (const json& c : o.value("children", json::array())) walk(c, path);
  };
  for (const json& o : scene["objects"]) walk(o, "");
  // The set counts a kind once however many objects carry it. A kind added to builtInParts() fails
  // here until kEveryPart has an object with it.
  EXPECT_EQ(kinds.size(), builtInParts().size()) << "the fixture holds every part kind";

  // Defaults and choices are written out too, in scene-data form.
  json car = dumpedObject(t.engine(), "Car")["parts"];
  // The fixture gives the car's collider neither shape nor enabled, and its second wheel joint no
  // useMotor, so these values can only come from the defaults.
  EXPECT_EQ(car["collider"]["shape"], "box");
  EXPECT_EQ(car["collider"]["enabled"], true);
  EXPECT_EQ(dumpedObject(t.engine(), "Car/Rear")["parts"]["body"]["type"], "kinematic");
  EXPECT_EQ(car["wheelJoint"][1]["useMotor"], false);
  EXPECT_EQ(car["wheelJoint"][1]["broken"], false);
  EXPECT_EQ(dumpedObject(t.engine(), "Road")["parts"].size(), 1u) << "no scripts among the parts";
  EXPECT_EQ(dumpedObject(t.engine(), "Canvas")["parts"], (json{{"canvas", json::object()}}));
  EXPECT_EQ(dumpedObject(t.engine(), "Canvas/Title")["parts"].size(), 1u);
}

TEST(PartFields, TheDumpFollowsRunTimeState) {
  TinyScene t({kEveryPart}, registerTally);
  GameObject& car = t.object("Car");
  // Set on the object, yet read below as /camera/position.
  t.object("Camera").setPosition({3, -1, 0});
  t.object("Camera").get<Camera>()->orthographicSize = 2.5f;
  WheelJoint2D& front = *car.get<WheelJoint2D>(0);
  front.useMotor = false;
  front.motorSpeed = 45;
  front.maxMotorTorque = 7;
  WheelJoint2D& rear = *car.get<WheelJoint2D>(1);
  // The two joints get different settings, and only this one a tiny break torque. The cases below
  // expect joint 0 whole and joint 1 broken, which also shows that each index reaches its own
  // joint.
  rear.useMotor = true;
  rear.motorSpeed = 720;
  rear.breakTorque = 0.001f;  // breaks on the first step
  t.object("Road").get<Collider2D>()->enabled = false;
  t.object("Hero").get<Material>()->setTextureOffset("_MainTex", {0.25f, 1e6f});
  t.object("Hero").get<Animator>()->setBool("P_Jump", true);
  t.object("Hero").get<ParticleEffect>()->play();
  // All changes come before these frames. The run has to be long enough for the joint to break and
  // the car to pick up speed, and short enough for all 5 particles still to be live.
  t.frames(3, 0.02);

  struct Case {
    const char* object;
    const char* pointer;  // into the object's "parts"
    json expected;
  };
  // In nlohmann's brace lists, a list made only of pairs that start with a string becomes an
  // object, so the offsets and bools are objects while the camera's position is an array.
  for (const Case& k : {
           Case{"Camera", "/camera/position", {3.0, -1.0, 0.0}},
           Case{"Camera", "/camera/orthographicSize", 2.5},
           Case{"Car", "/wheelJoint/0/useMotor", false},
           Case{"Car", "/wheelJoint/0/motorSpeed", 45.0},
           Case{"Car", "/wheelJoint/0/maxMotorTorque", 7.0},
           Case{"Car", "/wheelJoint/0/broken", false},
           Case{"Car", "/wheelJoint/1/broken", true},
           Case{"Road", "/collider/enabled", false},
           Case{"Hero", "/material/offsets", {{"_MainTex", {0.25, 1e6}}}},
           Case{"Hero", "/animator/bools", {{"P_Jump", true}}},
           Case{"Hero", "/particles/live", 5},
       }) {
    SCOPED_TRACE(std::string(k.object) + k.pointer);
    EXPECT_EQ(dumpedObject(t.engine(), k.object)["parts"][json::json_pointer(k.pointer)], k.expected);
  }
  // The car falls (the road is off): its body's velocity points down.
  json v = dumpedObject(t.engine(), "Car")["parts"]["body"]["velocity"];
  EXPECT_LT(v[1].get<double>(), -0.1) << v;
}

TEST(PartFields, ACopiedButtonCallsTheScriptOnTheCopy) {
  TinyScene t({kEveryPart}, registerTally);
  GameObject& original = t.object("Canvas/Again");
  int fromCode = 0;
  // Added before the copy is made, so that the original has two listeners and the copy can be seen
  // to take over only the one from the scene data.
  original.get<Button>()->addListener(*original.get<Tally>(), [&] { ++fromCode; });
  GameObject& copy = t.engine().scene()->instantiate(original);
  ASSERT_EQ(copy.get<Button>()->listenerCount(), 1u) << "the listener from code stays with the original";

  // The copy is clicked first, while both counts are still 0: a listener still pointing at the
  // original would raise the wrong count.
  copy.get<Button>()->click();
  EXPECT_EQ(copy.get<Tally>()->count, 1);
  EXPECT_EQ(original.get<Tally>()->count, 0);
  EXPECT_EQ(fromCode, 0);
  original.get<Button>()->click();
  EXPECT_EQ(original.get<Tally>()->count, 1);
  EXPECT_EQ(fromCode, 1);
  // The copy is a new root, so its path is "Again", and its onClick must name that and not
  // "Canvas/Again".
  EXPECT_EQ(dumpedObject(t.engine(), "Again")["parts"]["button"]["onClick"][0]["object"], "Again");
}

TEST(PartFields, AFaultInAPartNamesItsPlace) {
  struct Case {
    const char* part;  // the text of object A's parts
    const char* message;
  };
  // A part written as a list is named with its index (sprite[0]), a single one without
  // (wheelJoint.connectedBody). The body's velocity is in the dump but is refused as scene data.
  for (const Case& k : {
           Case{R"("body": {"type": "floaty"})", "objects[0].body.type: expected static, kinematic or dynamic, got \"floaty\""},
           Case{R"("body": {"velocity": [1, 0]})", "objects[0].body.velocity: unknown field"},
           Case{R"("backdrop": {"hills": [{"height": 1}]})", "objects[0].backdrop.hills[0].height: unknown field"},
           Case{R"("backdrop": {"clouds": {}})", "objects[0].backdrop.clouds: expected a list"},
           Case{R"("material": {"offsets": [1, 2]})", "objects[0].material.offsets: expected {"},
           Case{R"("material": {"offsets": {"_MainTex": "x"}})", "objects[0].material.offsets._MainTex: expected [x, y]"},
           Case{R"("wheelJoint": [{}, {"anchor": 1}])", "objects[0].wheelJoint[1].anchor: expected [x, y]"},
           Case{R"("sprite": [{"picture": "pic"}])", "objects[0].sprite[0].picture: expected glyph:X"},
           Case{R"("camera": {"orthographicSize": 0})", "objects[0].camera.orthographicSize: must be above 0"},
           Case{R"("label": 3)", "objects[0].label: expected an object"},
           Case{R"("wheelJoint": {"connectedBody": "A#body[1]"})", "objects[0].wheelJoint.connectedBody: object \"A\" has no body[1]"},
       }) {
    SCOPED_TRACE(k.part);
    try {
      // Object A already has an empty body, so "A#body[1]" fails on the index, counted from 0, and
      // not for want of a body. The body cases repeat the key; their messages need the later value
      // to win, as it does in nlohmann's parser.
      TinyScene t({std::string(R"({"objects": [{"name": "A", "body": {}, )") + k.part + "}]}"});
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      // Looks for the message anywhere in the text, so the error may say more around it.
      EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace playroom::testing
