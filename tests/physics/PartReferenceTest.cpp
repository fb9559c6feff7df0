// SPDX-License-Identifier: GPL-3.0-or-later
// References to one part among several of a kind on one object ("Car#wheelJoint[1]"),
// and part references resolved at load: a car whose two wheel joints name their wheels.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/SceneError.h"
#include "platform/script/StateDump.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

// Holds the car's rear joint, as a race script would to switch its motor.
class RearDrive : public Script<RearDrive> {
 public:
  PLAYROOM_SCRIPT(RearDrive);
  // Null until the load resolves the reference in the settings; it points at a part on the car,
  // which this script does not own.
  WheelJoint2D* joint = nullptr;
  std::vector<WheelJoint2D*> all;
  // The keys given here are the ones the settings in the scene text use. They come back in the
  // dump and in the place an error names, so renaming one means changing all three.
  void fields(FieldVisitor& f) override {
    f("joint", joint);
    f("all", all);
  }
};

void registerRearDrive(ScriptRegistry& r) { r.add<RearDrive>(); }

// The car's scene with the text of the script's settings and of the rear joint's
// connectedBody spliced in.
std::string carScene(const std::string& drive, const std::string& rearBody = R"("Car/Rear")") {
  // Both arguments go in as raw JSON, so a string must bring its own quotes, as the default for
  // rearBody does. The order matters too: Car is objects[1], Driver is objects[2] and the rear
  // joint is wheelJoint[1], which the expected error places below rely on.
  return R"({"objects": [
    {"name": "Road", "collider": {"size": [200, 1]}},
    {"name": "Car", "pos": [0, 1.5], "body": {}, "collider": {"size": [2, 0.5]},
     "wheelJoint": [
       {"connectedBody": "Car/Front", "anchor": [0.8, -0.5]},
       {"connectedBody": )" + rearBody + R"(, "anchor": [-0.8, -0.5], "maxMotorTorque": 50}],
     "children": [
       {"name": "Front", "pos": [0.8, -0.5], "body": {}, "collider": {"shape": "circle", "radius": 0.4, "friction": 1}},
       {"name": "Rear", "pos": [-0.8, -0.5], "body": {}, "collider": {"shape": "circle", "radius": 0.4, "friction": 1}}]},
    {"name": "Driver", "scripts": {"RearDrive": )" + drive + R"(}}]})";
}

TEST(PartReference, AScriptFieldHoldsTheSecondJointAndDrivesTheCarWithIt) {
  TinyScene t({carScene(R"({"joint": "Car#wheelJoint[1]", "all": ["Car#wheelJoint", "Car#wheelJoint[1]"]})")},
              registerRearDrive);
  GameObject& car = t.object("Car");
  auto& drive = *t.object("Driver").get<RearDrive>();
  // Must stop the test here: with no second joint, a null field would pass the next comparison and
  // then be dereferenced.
  ASSERT_NE(car.get<WheelJoint2D>(1), nullptr);
  EXPECT_EQ(drive.joint, car.get<WheelJoint2D>(1));
  EXPECT_EQ(drive.all, (std::vector<WheelJoint2D*>{car.get<WheelJoint2D>(0), car.get<WheelJoint2D>(1)}));
  EXPECT_EQ(car.get<WheelJoint2D>(0)->connectedBody, t.object("Car/Front").get<Body2D>());
  EXPECT_EQ(drive.joint->connectedBody, t.object("Car/Rear").get<Body2D>());

  // Only the rear wheel is driven, clockwise: the car rolls to the right.
  drive.joint->useMotor = true;
  drive.joint->motorSpeed = -720;
  // 150 frames of 0.02 s make 3 s. At two turns a second a wheel of radius 0.4 rolls about 5 units
  // a second, so at most some 15 units; asking for 3 leaves room for the drop and for gaining
  // speed.
  t.frames(150, 0.02);
  EXPECT_GT(car.position().x, 3.0f);

  // The dump writes references the way the scene data does.
  nlohmann::json dump = dumpState(t.engine());
  for (const auto& o : dump["objects"])
    if (o["path"] == "Driver") {
      EXPECT_EQ(o["scripts"]["RearDrive"]["joint"], "Car#wheelJoint[1]");
      // The first joint is written as plain "Car", though the scene said "Car#wheelJoint"; only
      // the later one needs its kind and index.
      EXPECT_EQ(o["scripts"]["RearDrive"]["all"], (nlohmann::json{"Car", "Car#wheelJoint[1]"}));
    }
}

TEST(PartReference, ACopyKeepsWhichJointItHolds) {
  TinyScene t({carScene(R"({"joint": "Car#wheelJoint[1]"})")}, registerRearDrive);
  GameObject& car = t.engine().scene()->instantiate(t.object("Car"));
  // Wheels are looked up below the copy, so a joint still tied to the original car's wheels would
  // fail here.
  EXPECT_EQ(car.get<WheelJoint2D>(0)->connectedBody, car.find("Front")->get<Body2D>());
  EXPECT_EQ(car.get<WheelJoint2D>(1)->connectedBody, car.find("Rear")->get<Body2D>());
}

TEST(PartReference, AReferenceThatNamesNoPartStopsTheLoadAtItsPlace) {
  struct Case {
    const char* name;
    std::string scene;
    const char* message;
  };
  const char* drive = "objects[2].scripts.RearDrive.joint: ";
  const char* rear = "objects[1].wheelJoint[1].connectedBody: ";
  for (const Case& k : {
           // Two joints have indices 0 and 1, so 2 is the first one out of range.
           Case{"index past the last joint", carScene(R"({"joint": "Car#wheelJoint[2]"})"),
                "object \"Car\" has no wheelJoint[2]"},
           Case{"another kind named", carScene(R"({"joint": "Car#body"})"),
                "\"Car#body\" names a body, but this field holds a wheelJoint"},
           Case{"malformed index", carScene(R"({"joint": "Car#wheelJoint[x]"})"), "expected \"Object/Path#part[N]\""},
           Case{"no kind after #", carScene(R"({"joint": "Car#"})"), "expected \"Object/Path#part[N]\""},
           Case{"connected body at no object", carScene("{}", R"("Car/Back")"), "no object at path \"Car/Back\""},
           Case{"connected object without a body", carScene("{}", R"("Road")"), "object \"Road\" has no body"},
       }) {
    SCOPED_TRACE(k.name);
    try {
      TinyScene t({k.scene}, registerRearDrive);
      // Reached only when the bad scene loads without an error; it records the failure and lets
      // the remaining cases run.
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      // A case name starting with "connected" expects the error at the rear joint, and other names
      // expect it at the script's field. A new case has to be named accordingly.
      std::string where = std::string(k.name).rfind("connected", 0) == 0 ? rear : drive;
      EXPECT_NE(std::string(e.what()).find("scenes/00_test.json: " + where + k.message), std::string::npos) << e.what();
    }
  }
}

TEST(PartReference, ObjectNamesMayNotHoldTheMarkOfAPart) {
  // The # parts an object's path from its part in a reference, so a name holding one could not be
  // told from a reference.
  EXPECT_THROW(TinyScene({R"({"objects": [{"name": "Car#2"}]})"}), SceneError);
}

}  // namespace
}  // namespace playroom::testing
