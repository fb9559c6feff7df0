// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/core/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace playroom {
namespace {

constexpr float kStep = 0.02f;

// Writes down who it touched; optionally takes its own object out of play on contact.
class ContactLog : public Script<ContactLog> {
 public:
  PLAYROOM_SCRIPT(ContactLog);
  std::vector<std::string> touched;
  bool leaveOnContact = false;
  void onCollisionEnter2D(GameObject& other) override {
    touched.push_back(other.name());
    if (leaveOnContact) gameObject().setActive(false);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  ScriptRegistry registry;
  RecordingAdsClient ads;
  SilentAudio audio;
  Engine engine{registry, EngineConfig{}, ads, audio};
  std::unique_ptr<Scene> scene = std::make_unique<Scene>(engine, 0, "physics");

  Physics2D& physics() { return scene->physics(); }
  void run(int steps) {
    for (int i = 0; i < steps; ++i) physics().step(kStep);
  }

  GameObject& box(const std::string& name, Vec3 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = scene->create(name, parent);
    o.setLocalPosition(at);
    o.add<Collider2D>().size = size;
    return o;
  }
  GameObject& crate(Vec3 at) {
    GameObject& o = box("Crate", at, {1, 1});
    o.add<Body2D>();
    return o;
  }
  GameObject& ground() { return box("Ground", {0, 0, 0}, {10, 1}); }
  // A round wheel of radius 0.4 with a body at local place at under parent, joined to
  // car's body by a wheel joint at anchor on the car.
  WheelJoint2D& wheel(GameObject& car, const std::string& name, GameObject* parent, Vec3 at, Vec2 anchor,
                      float friction = Collider2D{}.friction) {
    GameObject& w = scene->create(name, parent);
    w.setLocalPosition(at);
    auto& c = w.add<Collider2D>();
    c.shape = Collider2D::Shape::Circle;
    c.radius = 0.4f;
    c.friction = friction;
    w.add<Body2D>();
    auto& j = car.add<WheelJoint2D>();
    j.connectedBody = w.get<Body2D>();
    j.anchor = anchor;
    return j;
  }
};

TEST_F(PhysicsTest, DroppedCrateRestsOnGroundAndBothHearOfTheContactOnce) {
  GameObject& g = ground();
  GameObject& c = crate({0, 3, 7});
  auto& crateLog = c.add<ContactLog>();
  auto& groundLog = g.add<ContactLog>();

  run(10);
  EXPECT_LT(c.position().y, 3.0f);
  EXPECT_LT(c.get<Body2D>()->velocity().y, 0.0f) << "velocity is read back after steps";

  run(140);
  EXPECT_NEAR(c.position().y, 1.0f, 0.02f);  // ground top 0.5 plus half the crate
  EXPECT_EQ(c.position().z, 7.0f) << "depth is not physics' business";
  EXPECT_NEAR(c.get<Body2D>()->velocity().y, 0.0f, 1e-3f);
  EXPECT_EQ(g.position().y, 0.0f) << "a collider without a body does not move";
  EXPECT_EQ(crateLog.touched, std::vector<std::string>{"Ground"});
  EXPECT_EQ(groundLog.touched, std::vector<std::string>{"Crate"});
}

TEST_F(PhysicsTest, CallbackThatDeactivatesItsObjectStopsLaterCallbacksAndTheBody) {
  ground();
  GameObject& c = crate({0, 2, 0});
  auto& first = c.add<ContactLog>();
  first.leaveOnContact = true;
  auto& second = c.add<ContactLog>();

  run(100);
  EXPECT_EQ(first.touched.size(), 1u);
  EXPECT_TRUE(second.touched.empty());
  EXPECT_EQ(physics().overlapPoint({c.position().x, c.position().y}), nullptr);
}

TEST_F(PhysicsTest, ContactsOnChildCollidersReachTheBodyObjectToo) {
  ground();
  GameObject& car = scene->create("Car");
  car.setLocalPosition({0, 2, 0});
  car.add<Body2D>();
  auto& carLog = car.add<ContactLog>();
  GameObject& bumper = box("Bumper", {0, -0.5f, 0}, {1, 0.5f}, &car);
  auto& bumperLog = bumper.add<ContactLog>();

  run(100);
  EXPECT_NEAR(car.position().y, 0.5f + 0.25f + 0.5f, 0.02f);
  EXPECT_EQ(carLog.touched, std::vector<std::string>{"Ground"});
  EXPECT_EQ(bumperLog.touched, std::vector<std::string>{"Ground"});
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
  struct Case {
    const char* name;
    int ignoreAtStep;  // before this step
    size_t contacts;
  };
  for (const Case& k : {Case{"before the first step", 0, 0}, Case{"while resting", 60, 1}}) {
    SCOPED_TRACE(k.name);
    scene = std::make_unique<Scene>(engine, 0, "physics");
    ground();
    GameObject& c = crate({0, 2, 0});
    c.setLayer(8);
    auto& log = c.add<ContactLog>();
    run(k.ignoreAtStep);
    physics().ignoreLayerCollision(8, 0);
    run(150 - k.ignoreAtStep);
    EXPECT_LT(c.position().y, -1.0f);
    EXPECT_EQ(log.touched.size(), k.contacts);
  }

  Physics2D& p = physics();
  EXPECT_FALSE(p.layersCollide(0, 8));
  EXPECT_FALSE(p.layersCollide(8, 0));
  EXPECT_TRUE(p.layersCollide(8, 8));
  EXPECT_TRUE(p.layersCollide(0, 9));
  p.ignoreLayerCollision(0, 8, false);
  EXPECT_TRUE(p.layersCollide(8, 0));
}

TEST_F(PhysicsTest, OverlapPointFindsTheColliderInPlayUnderThePoint) {
  box("Panel", {2, 1, 0}, {2, 1});
  GameObject& ball = scene->create("Ball");
  ball.setLocalPosition({-3, 0, 0});
  auto& circle = ball.add<Collider2D>();
  circle.shape = Collider2D::Shape::Circle;
  circle.radius = 0.5f;
  ball.add<Body2D>().gravityScale = 0;
  // A turned child of a turned body, its box off its center: it lies flat at x 3.5..5.5,
  // y 5.75..6.25, carried by the parent's body.
  GameObject& lever = scene->create("Lever");
  lever.setLocalPosition({5, 5, 0});
  lever.setLocalRotation(90);
  lever.add<Body2D>().type = Body2D::Type::Kinematic;
  GameObject& handle = box("Handle", {1, 0, 0}, {2, 0.5f}, &lever);
  handle.setLocalRotation(90);
  handle.get<Collider2D>()->offset = {0.5f, 0};
  box("Ghost", {0, -5, 0}, {1, 1}).get<Collider2D>()->enabled = false;
  box("Hidden", {0, 5, 0}, {1, 1}).setActive(false);
  GameObject& shelf = scene->create("Shelf");
  shelf.setActive(false);
  box("Book", {0, 8, 0}, {1, 1}, &shelf);

  struct Case {
    Vec2 point;
    const char* hit;  // nullptr: nothing
  };
  const Case cases[] = {
      {{2, 1}, "Panel"},      {{2.9f, 1.4f}, "Panel"}, {{3.1f, 1}, nullptr},   {{2, 1.6f}, nullptr},
      {{-3, 0.4f}, "Ball"},   {{-3.4f, -0.4f}, nullptr},  // inside the circle's bounds, outside it
      {{3.6f, 6}, "Handle"},  {{5.4f, 6.2f}, "Handle"}, {{5.7f, 6}, nullptr},  {{4.5f, 6.4f}, nullptr},
      {{0, -5}, nullptr},     {{0, 5}, nullptr},        {{0, 8}, nullptr},
  };
  // The first query comes before any step.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.point.x << "," << k.point.y);
    Collider2D* c = physics().overlapPoint(k.point);
    if (!k.hit) {
      EXPECT_EQ(c, nullptr) << c->gameObject().name();
    } else {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->gameObject().name(), k.hit);
    }
  }

  // Changes in play count from the next query.
  scene->find("Ghost")->get<Collider2D>()->enabled = true;
  scene->find("Panel")->setActive(false);
  shelf.setActive(true);
  ball.destroy();
  ASSERT_NE(physics().overlapPoint({0, -5}), nullptr);
  ASSERT_NE(physics().overlapPoint({0, 8}), nullptr);
  EXPECT_EQ(physics().overlapPoint({0, 8})->gameObject().name(), "Book");
  EXPECT_EQ(physics().overlapPoint({2, 1}), nullptr);
  EXPECT_EQ(physics().overlapPoint({-3, 0}), nullptr);
}

// Without bodies the steps do nothing; the colliders still answer the point ray cast
// where code moved them, and a body that comes into play later falls as usual.
TEST_F(PhysicsTest, StaticCollidersAloneNeedNoStepsButStayQueryable) {
  GameObject& g = ground();
  run(10);
  g.setLocalPosition({20, 0, 0});
  run(10);
  EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
  ASSERT_NE(physics().overlapPoint({20, 0}), nullptr);
  g.setLocalPosition({0, 0, 0});
  GameObject& c = crate({0, 3, 0});
  run(150);
  EXPECT_NEAR(c.position().y, 1.0f, 0.02f);
  c.setActive(false);  // the last body leaves: taken out, then the steps rest again
  run(2);
  EXPECT_EQ(physics().overlapPoint({0, 3}), nullptr);
}

TEST_F(PhysicsTest, ObjectsMovedByCodeTakeTheirBodiesAlong) {
  GameObject& puck = box("Puck", {0, 0, 0}, {1, 1});
  auto& body = puck.add<Body2D>();
  body.gravityScale = 0;
  body.linearDamping = 1;
  body.setVelocity({1, 0});  // before the body exists: handed over on the first step, once

  run(10);
  EXPECT_GT(puck.position().x, 0.1f);
  EXPECT_LT(body.velocity().x, 0.95f) << "damping slows what was handed over";

  puck.setPosition({10, 5, 0});
  run(1);
  EXPECT_GT(body.velocity().x, 0.5f) << "a teleport keeps the velocity";
  EXPECT_NEAR(puck.position().x, 10 + kStep * body.velocity().x, 1e-5f);
  EXPECT_EQ(puck.position().y, 5.0f);

  // A static collider and a kinematic body under a parent follow when the parent moves.
  GameObject& wall = box("Wall", {-20, 0, 0}, {1, 1});
  GameObject& rig = scene->create("Rig");
  GameObject& arm = box("Arm", {0, 0, 0}, {1, 1}, &rig);
  arm.add<Body2D>().type = Body2D::Type::Kinematic;
  run(1);
  wall.setPosition({30, 0, 0});
  rig.setLocalPosition({-30, 0, 0});
  Collider2D* atWall = physics().overlapPoint({30, 0});
  Collider2D* atArm = physics().overlapPoint({-30, 0});
  EXPECT_TRUE(atWall && atWall->gameObject().name() == "Wall");
  EXPECT_TRUE(atArm && atArm->gameObject().name() == "Arm");
  EXPECT_EQ(physics().overlapPoint({-20, 0}), nullptr);

  // Moved by physics instead: a falling parent does not drag a resting kinematic child.
  GameObject& bucket = box("Bucket", {0, 40, 0}, {1, 1});
  bucket.add<Body2D>();
  GameObject& hook = box("Hook", {3, 0, 0}, {0.5f, 0.5f}, &bucket);
  hook.add<Body2D>().type = Body2D::Type::Kinematic;
  run(20);
  EXPECT_LT(bucket.position().y, 39.5f);
  EXPECT_EQ(hook.position().x, 3.0f);
  EXPECT_EQ(hook.position().y, 40.0f);
}

// Two wheels on children of a car body; the motor should drive the car along the ground.
TEST_F(PhysicsTest, WheelJointMotorDrivesTheCar) {
  struct Case {
    const char* name;
    bool motor;
    float speed;  // degrees per second; clockwise (negative) rolls to the right
    float minX, maxX;
  };
  for (const Case& k : {Case{"motor off", false, -720, -0.05f, 0.05f}, Case{"forward", true, -720, 3, 100},
                        Case{"backward", true, 720, -100, -3}}) {
    SCOPED_TRACE(k.name);
    scene = std::make_unique<Scene>(engine, 0, "physics");
    box("Road", {0, 0, 0}, {200, 1});
    GameObject& car = box("Car", {0, 1.5f, 0}, {2, 0.5f});
    car.add<Body2D>();
    for (float side : {-0.8f, 0.8f}) {
      auto& j = wheel(car, side < 0 ? "Rear" : "Front", &car, {side, -0.5f, 0}, {side, -0.5f}, 1);
      j.useMotor = k.motor;
      j.motorSpeed = k.speed;
      j.maxMotorTorque = 50;
    }
    run(150);
    EXPECT_GT(car.position().x, k.minX);
    EXPECT_LT(car.position().x, k.maxX);
    // The wheels stay on their axles, under the car.
    for (const char* w : {"Car/Rear", "Car/Front"}) {
      Vec3 local = scene->find(w)->localPosition();
      EXPECT_NEAR(std::abs(local.x), 0.8f, 0.05f) << w;
      EXPECT_LT(local.y, 0.0f) << w;
    }
    for (const auto& part : car.parts()) {
      if (auto* j = dynamic_cast<WheelJoint2D*>(part.get())) {
        EXPECT_FALSE(j->broken());
      }
    }
  }
}

TEST_F(PhysicsTest, WheelJointBreaksWhenTheMotorNeedsTooMuchTorque) {
  box("Road", {0, 0, 0}, {20, 1});
  GameObject& car = box("Car", {0, 1.5f, 0}, {2, 0.5f});
  car.add<Body2D>();
  auto& j = wheel(car, "Wheel", nullptr, {0, 1, 0}, {0, -0.5f});
  j.useMotor = true;
  j.motorSpeed = 720;
  j.maxMotorTorque = 1000;
  j.breakTorque = 1;

  run(1);
  EXPECT_TRUE(j.broken());
  run(100);
  EXPECT_TRUE(j.broken()) << "a broken joint stays broken";
}

// A car whose motor drove hard brakes by switching it off with a low break torque (the
// race's opponent): a motor that is off exerts no torque, so the joint holds.
TEST_F(PhysicsTest, WheelJointWithItsMotorOffNeverBreaks) {
  box("Road", {0, 0, 0}, {200, 1});
  GameObject& car = box("Car", {0, 1.5f, 0}, {2, 0.5f});
  car.add<Body2D>();
  auto& j = wheel(car, "Wheel", &car, {0, -0.6f, 0}, {0, -0.6f}, 1);
  j.useMotor = true;
  j.motorSpeed = -3000;
  j.maxMotorTorque = 40;
  run(50);
  ASSERT_FALSE(j.broken());
  j.useMotor = false;
  j.breakTorque = 1;  // far below what the motor gave a step ago
  run(100);
  EXPECT_FALSE(j.broken());
}

// Travel limits hold a heavy body on a soft spring: the wheel stays within its stops.
TEST_F(PhysicsTest, WheelJointLimitsStopTheWheelsTravel) {
  struct Case {
    const char* name;
    bool limits;
    float lowest, highest;  // the wheel's place in the car's frame: the car sags onto it
  };
  for (const Case& k : {Case{"free spring", false, -0.5f, 10}, Case{"stops", true, -0.66f, -0.54f}}) {
    SCOPED_TRACE(k.name);
    scene = std::make_unique<Scene>(engine, 0, "physics");
    box("Road", {0, 0, 0}, {20, 1});
    GameObject& car = box("Car", {0, 1.5f, 0}, {2, 0.5f});
    car.get<Collider2D>()->density = 50;
    car.add<Body2D>();
    auto& j = wheel(car, "Wheel", &car, {0, -0.6f, 0}, {0, -0.6f});
    j.frequency = 0.5f;
    j.useLimits = k.limits;
    j.lowerTranslation = 0.05f;  // either order
    j.upperTranslation = -0.05f;
    run(150);
    float y = j.connectedBody->gameObject().localPosition().y;
    EXPECT_GT(y, k.lowest);
    EXPECT_LT(y, k.highest);
  }
}

// Same scene, same steps: the same bits, so recorded runs replay exactly.
TEST_F(PhysicsTest, IdenticalRunsGiveBitwiseEqualPoses) {
  auto simulate = [&] {
    scene = std::make_unique<Scene>(engine, 0, "physics");
    ground();
    std::vector<GameObject*> pile;
    for (int i = 0; i < 12; ++i) {
      GameObject& o = box("Box" + std::to_string(i), {(i % 4) * 0.7f - 1, 1.5f + i * 0.9f, 0}, {0.8f, 0.6f});
      o.setLocalRotation(i * 17.0f);
      auto& b = o.add<Body2D>();
      if (i % 3 == 0) b.setVelocity({1.5f, 0});
      if (i == 5) {
        auto& ball = *o.get<Collider2D>();
        ball.shape = Collider2D::Shape::Circle;
        ball.radius = 0.35f;
        ball.bounciness = 0.5f;
      }
      pile.push_back(&o);
    }
    run(200);
    std::vector<uint32_t> bits;
    for (GameObject* o : pile) {
      Vec3 p = o->position();
      bits.push_back(std::bit_cast<uint32_t>(p.x));
      bits.push_back(std::bit_cast<uint32_t>(p.y));
      bits.push_back(std::bit_cast<uint32_t>(o->rotation()));
    }
    return bits;
  };
  std::vector<uint32_t> first = simulate();
  std::vector<uint32_t> second = simulate();
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace playroom
