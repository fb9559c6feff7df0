// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptCall.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ConvexPieces.h"
#include "platform/physics/WheelJoint2D.h"

namespace playroom {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kDegToRad = static_cast<float>(kPi / 180.0);
constexpr float kRadToDeg = static_cast<float>(180.0 / kPi);
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// Scripts write these values in play, after the loader checked the scene's: what reaches
// the engine is kept within the range (NaN as the end nearest 0), since it asserts on
// infinite or negative values and loops without end on exploding ones.
float within(float v, Range r) {
  if (v >= r.lo) return std::min(v, r.hi);
  if (v < r.lo) return r.lo;
  return std::clamp(0.0f, r.lo, r.hi);
}
b2Vec2 within(Vec2 v, Range r) { return {within(v.x, r), within(v.y, r)}; }

Vec2 rotated(Vec2 v, float deg) {
  if (deg == 0) return v;  // same shortcut as GameObject, so unrotated frames stay exact
  double r = deg * kPi / 180.0;
  double c = std::cos(r), s = std::sin(r);
  return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}

b2BodyType toB2(Body2D::Type t) {
  switch (t) {
    case Body2D::Type::Static: return b2_staticBody;
    case Body2D::Type::Kinematic: return b2_kinematicBody;
    case Body2D::Type::Dynamic: break;
  }
  return b2_dynamicBody;
}

// An object's place in the world as the physics world last saw or wrote it; a
// difference before a step means code moved the object.
struct Pose {
  float x = 0, y = 0, deg = 0;
  friend bool operator==(const Pose&, const Pose&) = default;
};

Pose worldPose(const GameObject& o) {
  Vec3 p = o.position();
  return {within(p.x, limits::kPlace), within(p.y, limits::kPlace), within(o.rotation(), Range{-1e9f, 1e9f})};
}

// The object whose body a collider joins: its own, else the nearest ancestor's.
GameObject* carrierOf(GameObject& o) {
  for (GameObject* c = &o; c; c = c->parent())
    if (c->part<Body2D>()) return c;
  return nullptr;
}

bool usable(const Collider2D& c) {
  if (!c.enabled) return false;
  // Smaller than the least size the engine would assert on: no fixture, as for size 0.
  auto solid = [](float side) { return limits::kSize.holds(side) && side >= Collider2D::kLeast; };
  if (c.shape == Collider2D::Shape::Circle) return solid(c.radius);
  if (c.shape == Collider2D::Shape::Polygon) return !c.pieces.empty();
  return solid(std::fabs(c.size.x)) && solid(std::fabs(c.size.y));
}

// Everything a fixture is built from; when any of it changes the fixture is rebuilt.
struct FixtureShape {
  Collider2D::Shape shape = Collider2D::Shape::Box;
  Vec2 size;
  float radius = 0;
  Vec2 center;  // in the carrier's frame
  float deg = 0;
  bool trigger = false;
  float density = 0, friction = 0, bounciness = 0;
  int layer = 0;
  friend bool operator==(const FixtureShape&, const FixtureShape&) = default;
};

// Built from the parent-relative placements between the collider and its carrier, not
// from world positions, so a moving body does not make the shape look changed.
FixtureShape describe(const Collider2D& c, const GameObject& carrier) {
  FixtureShape s;
  s.shape = c.shape;
  s.size = {std::fabs(c.size.x), std::fabs(c.size.y)};
  s.radius = c.radius;
  s.trigger = c.isTrigger;
  s.density = c.density;
  s.friction = c.friction;
  s.bounciness = c.bounciness;
  s.layer = c.gameObject().layer();
  Vec2 p = c.offset;
  float deg = 0;
  for (const GameObject* o = &c.gameObject(); o && o != &carrier; o = o->parent()) {
    Vec2 q = rotated(p, o->localRotation());
    Vec3 l = o->localPosition();
    p = {l.x + q.x, l.y + q.y};
    deg += o->localRotation();
  }
  s.center = p;
  s.deg = deg;
  return s;
}

}  // namespace

struct Physics2D::World final : b2ContactFilter, b2ContactListener {
  struct BodyRec {
    GameObject* object = nullptr;
    Body2D* part = nullptr;  // null: the static body of colliders that have none
    b2Body* body = nullptr;
    Pose pose;
    b2Vec2 before{0, 0};
    float beforeAngle = 0;
    bool seen = false;
  };
  struct FixtureRec {
    Collider2D* collider = nullptr;
    BodyRec* owner = nullptr;
    std::vector<b2Fixture*> fixtures;  // one per polygon piece, else one
    FixtureShape shape;
    std::vector<std::vector<Vec2>> pieces;  // as built, to see when a script changes them
    uint64_t order = 0;  // creation order: picks among overlapping colliders
    bool seen = false;
  };
  struct JointSetup {
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;
    Vec2 anchor, connectedAnchor;
    float axisDeg = 0;
    friend bool operator==(const JointSetup&, const JointSetup&) = default;
  };
  struct JointRec {
    WheelJoint2D* part = nullptr;
    b2WheelJoint* joint = nullptr;
    JointSetup setup;
    bool seen = false;
  };

  explicit World(Physics2D& o) : owner(o), world(b2Vec2(0, -9.81f)) {
    world.SetContactFilter(this);
    world.SetContactListener(this);
  }

  static FixtureRec* recOf(b2Fixture* f) { return reinterpret_cast<FixtureRec*>(f->GetUserData().pointer); }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return owner.layersCollide(recOf(a)->shape.layer, recOf(b)->shape.layer);
  }

  void BeginContact(b2Contact* c) override {
    b2Fixture* a = c->GetFixtureA();
    b2Fixture* b = c->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return;
    began.emplace_back(recOf(a)->collider, recOf(b)->collider);
  }

  BodyRec* findBody(const GameObject* o) const {
    auto it = bodyByObject.find(o);
    return it == bodyByObject.end() ? nullptr : it->second;
  }

  // Records live in vectors so that creation and removal follow scene order; the
  // maps only look them up. Box2D's results depend on that order.
  BodyRec* keepBody(GameObject& o, Body2D* part) {
    BodyRec* r = findBody(&o);
    if (r && r->part != part) {
      destroyBody(r);
      r = nullptr;
    }
    if (!r) {
      r = createBody(o, part);
    } else {
      if (part) tune(*r);
      Pose p = worldPose(o);
      if (!(p == r->pose)) {
        r->body->SetTransform({p.x, p.y}, p.deg * kDegToRad);
        r->body->SetAwake(true);
        r->pose = p;
      }
    }
    r->seen = true;
    return r;
  }

  BodyRec* createBody(GameObject& o, Body2D* part) {
    auto rec = std::make_unique<BodyRec>();
    rec->object = &o;
    rec->part = part;
    rec->pose = worldPose(o);
    b2BodyDef d;
    d.type = part ? toB2(part->type) : b2_staticBody;
    d.position.Set(rec->pose.x, rec->pose.y);
    d.angle = rec->pose.deg * kDegToRad;
    if (part) {
      d.gravityScale = within(part->gravityScale, Body2D::kGravityScales);
      d.linearDamping = within(part->linearDamping, Body2D::kDampings);
      d.angularDamping = within(part->angularDamping, Body2D::kDampings);
      d.fixedRotation = part->fixedRotation;
      d.linearVelocity = within(part->velocity_, Body2D::kSpeeds);
      d.angularVelocity = within(part->angularVelocity_, Body2D::kTurnSpeeds) * kDegToRad;
      part->velocityDirty_ = false;
    }
    d.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->body = world.CreateBody(&d);
    BodyRec* r = rec.get();
    bodies.push_back(std::move(rec));
    bodyByObject[&o] = r;
    return r;
  }

  // Settings that scripts may change while the body is in play.
  static void tune(BodyRec& r) {
    Body2D& p = *r.part;
    b2Body& b = *r.body;
    if (b.GetType() != toB2(p.type)) b.SetType(toB2(p.type));
    b.SetGravityScale(within(p.gravityScale, Body2D::kGravityScales));
    b.SetLinearDamping(within(p.linearDamping, Body2D::kDampings));
    b.SetAngularDamping(within(p.angularDamping, Body2D::kDampings));
    b.SetFixedRotation(p.fixedRotation);
    if (p.velocityDirty_) {
      b.SetLinearVelocity(within(p.velocity_, Body2D::kSpeeds));
      b.SetAngularVelocity(within(p.angularVelocity_, Body2D::kTurnSpeeds) * kDegToRad);
      b.SetAwake(true);
      p.velocityDirty_ = false;
    }
  }

  void keepFixture(GameObject& o, Collider2D& c) {
    GameObject* carrier = carrierOf(o);
    // Ancestors come first in scene order, so the carrier's body is already kept.
    BodyRec* body = carrier ? findBody(carrier) : keepBody(o, nullptr);
    if (!body) return;
    if (!carrier) carrier = &o;
    FixtureShape shape = describe(c, *carrier);
    auto it = fixtureByCollider.find(&c);
    FixtureRec* r = it == fixtureByCollider.end() ? nullptr : it->second;
    if (r && (r->owner != body || !(r->shape == shape) || r->pieces != c.pieces)) {
      destroyFixture(r);
      r = nullptr;
    }
    if (!r) r = createFixture(c, body, shape);
    r->seen = true;
  }

  FixtureRec* createFixture(Collider2D& c, BodyRec* body, const FixtureShape& s) {
    auto rec = std::make_unique<FixtureRec>();
    rec->collider = &c;
    rec->owner = body;
    rec->shape = s;
    rec->order = nextOrder++;
    b2FixtureDef d;
    d.density = within(s.density, Collider2D::kDensities);
    d.friction = within(s.friction, Collider2D::kFrictions);
    d.restitution = within(s.bounciness, Collider2D::kBounces);
    d.isSensor = s.trigger;
    d.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    if (s.shape == Collider2D::Shape::Circle) {
      b2CircleShape circle;
      circle.m_radius = s.radius;
      circle.m_p = toB2(s.center);
      d.shape = &circle;
      rec->fixtures.push_back(body->body->CreateFixture(&d));
    } else if (s.shape == Collider2D::Shape::Box) {
      b2PolygonShape box;
      box.SetAsBox(s.size.x / 2, s.size.y / 2, toB2(s.center), s.deg * kDegToRad);
      d.shape = &box;
      rec->fixtures.push_back(body->body->CreateFixture(&d));
    } else {
      rec->pieces = c.pieces;
      for (const auto& piece : c.pieces) {
        // Corners are in the collider object's frame: placed like the offset, turned
        // with the object.
        b2Vec2 corners[b2_maxPolygonVertices];
        // The engine would put a unit box in place of a degenerate piece.
        if (piece.size() > b2_maxPolygonVertices || !isSolidPiece(piece)) continue;
        for (size_t i = 0; i < piece.size(); ++i) {
          Vec2 q = rotated(piece[i], s.deg);
          corners[i] = {s.center.x + q.x, s.center.y + q.y};
        }
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int32>(piece.size()));
        d.shape = &polygon;
        rec->fixtures.push_back(body->body->CreateFixture(&d));
      }
    }
    FixtureRec* r = rec.get();
    fixtures.push_back(std::move(rec));
    fixtureByCollider[&c] = r;
    return r;
  }

  void keepJoint(WheelJoint2D& j) {
    if (j.broken_) return;
    GameObject& o = j.gameObject();
    BodyRec* a = o.part<Body2D>() ? findBody(&o) : nullptr;
    GameObject* other = j.connectedBody ? &j.connectedBody->gameObject() : nullptr;
    BodyRec* b = other && other->inPlay() ? findBody(other) : nullptr;
    if (!a || !b || a == b) return;
    JointSetup setup{a, b, j.anchor, j.connectedAnchor, j.suspensionAngle};
    auto it = jointByPart.find(&j);
    JointRec* r = it == jointByPart.end() ? nullptr : it->second;
    if (r && !(r->setup == setup)) {
      destroyJoint(r);
      r = nullptr;
    }
    if (!r) {
      auto rec = std::make_unique<JointRec>();
      rec->part = &j;
      rec->setup = setup;
      b2WheelJointDef d;
      d.bodyA = a->body;
      d.bodyB = b->body;
      d.localAnchorA = toB2(j.anchor);
      d.localAnchorB = toB2(j.connectedAnchor);
      double axis = j.suspensionAngle * kPi / 180.0;
      d.localAxisA.Set(static_cast<float>(std::cos(axis)), static_cast<float>(std::sin(axis)));
      rec->joint = static_cast<b2WheelJoint*>(world.CreateJoint(&d));
      r = rec.get();
      joints.push_back(std::move(rec));
      jointByPart[&j] = r;
    }
    b2WheelJoint& w = *r->joint;
    w.EnableLimit(j.useLimits);
    if (j.useLimits) w.SetLimits(std::min(j.lowerTranslation, j.upperTranslation), std::max(j.lowerTranslation, j.upperTranslation));
    w.EnableMotor(j.useMotor);
    w.SetMotorSpeed(within(j.motorSpeed, WheelJoint2D::kMotorSpeeds) * kDegToRad);
    w.SetMaxMotorTorque(within(j.maxMotorTorque, WheelJoint2D::kMotorTorques));
    float stiffness = 0, damping = 0;
    if (j.frequency > 0) b2LinearStiffness(stiffness, damping, j.frequency, j.dampingRatio, a->body, b->body);
    w.SetStiffness(stiffness);
    w.SetDamping(damping);
    r->seen = true;
  }

  void destroyJoint(JointRec* r) {
    world.DestroyJoint(r->joint);
    jointByPart.erase(r->part);
    std::erase_if(joints, [r](const auto& p) { return p.get() == r; });
  }

  void destroyFixture(FixtureRec* r) {
    for (b2Fixture* f : r->fixtures) r->owner->body->DestroyFixture(f);
    fixtureByCollider.erase(r->collider);
    std::erase_if(fixtures, [r](const auto& p) { return p.get() == r; });
  }

  // Joints and fixtures on the body go first, so no record keeps a freed pointer.
  void destroyBody(BodyRec* r) {
    std::erase_if(joints, [&](const auto& j) {
      if (j->setup.a != r && j->setup.b != r) return false;
      world.DestroyJoint(j->joint);
      jointByPart.erase(j->part);
      return true;
    });
    std::erase_if(fixtures, [&](const auto& f) {
      if (f->owner != r) return false;
      fixtureByCollider.erase(f->collider);
      return true;
    });
    world.DestroyBody(r->body);
    bodyByObject.erase(r->object);
    std::erase_if(bodies, [r](const auto& p) { return p.get() == r; });
  }

  void dropUnseen() {
    std::erase_if(joints, [&](const auto& j) {
      if (j->seen) return false;
      world.DestroyJoint(j->joint);
      jointByPart.erase(j->part);
      return true;
    });
    std::erase_if(fixtures, [&](const auto& f) {
      if (f->seen) return false;
      for (b2Fixture* x : f->fixtures) f->owner->body->DestroyFixture(x);
      fixtureByCollider.erase(f->collider);
      return true;
    });
    std::erase_if(bodies, [&](const auto& b) {
      if (b->seen) return false;
      world.DestroyBody(b->body);
      bodyByObject.erase(b->object);
      return true;
    });
  }

  Physics2D& owner;
  b2World world;
  std::vector<std::unique_ptr<BodyRec>> bodies;
  std::vector<std::unique_ptr<FixtureRec>> fixtures;
  std::vector<std::unique_ptr<JointRec>> joints;
  std::unordered_map<const GameObject*, BodyRec*> bodyByObject;
  std::unordered_map<const Collider2D*, FixtureRec*> fixtureByCollider;
  std::unordered_map<const WheelJoint2D*, JointRec*> jointByPart;
  std::vector<std::pair<Collider2D*, Collider2D*>> began;
  uint64_t nextOrder = 0;
  bool refilter = false;
};

Physics2D::Physics2D(Scene& scene) : scene_(scene), world_(std::make_unique<World>(*this)) {}

Physics2D::~Physics2D() = default;

void Physics2D::sync() {
  World& w = *world_;
  for (auto& b : w.bodies) b->seen = false;
  for (auto& f : w.fixtures) f->seen = false;
  for (auto& j : w.joints) j->seen = false;

  // The parts in play come from the lists that the scene's lifecycle keeps. Bodies and
  // colliders are merged in scene order, an object's body before its colliders: Box2D's
  // results depend on the order of creation. Joints wait until every body is kept: the
  // wheel may come later in scene order.
  auto bodies = scene_.inPlay<Body2D>();
  auto colliders = scene_.inPlay<Collider2D>();
  for (size_t bi = 0, ci = 0; bi < bodies.size() || ci < colliders.size();) {
    bool bodyFirst = ci == colliders.size() ||
                     (bi < bodies.size() && bodies[bi]->gameObject().sceneOrder() <= colliders[ci]->gameObject().sceneOrder());
    if (bodyFirst) {
      Body2D* b = bodies[bi++];
      w.keepBody(b->gameObject(), b);
    } else if (Collider2D* c = colliders[ci++]; usable(*c)) {
      w.keepFixture(c->gameObject(), *c);
    }
  }
  for (WheelJoint2D* j : scene_.inPlay<WheelJoint2D>()) w.keepJoint(*j);
  w.dropUnseen();

  if (w.refilter) {
    for (auto& f : w.fixtures)
      for (b2Fixture* x : f->fixtures) x->Refilter();
    w.refilter = false;
  }
  w.world.SetGravity(within(gravity, limits::kSpan));
}

bool Physics2D::idle() const {
  return world_->bodies.empty() && !scene_.anyInPlay<Body2D>() && !scene_.anyInPlay<Collider2D>();
}

bool Physics2D::nothingMoves() const {
  if (scene_.anyInPlay<Body2D>()) return false;
  for (const auto& b : world_->bodies)
    if (b->part) return false;  // a body that left play: the next sync takes it out
  return true;
}

void Physics2D::step(float dt) {
  // Without bodies nothing moves and nothing touches (static colliders meet no one):
  // no sync, no world step. The point ray cast syncs the colliders itself.
  if (nothingMoves()) return;
  sync();
  World& w = *world_;
  for (auto& b : w.bodies) {
    b->before = b->body->GetPosition();
    b->beforeAngle = b->body->GetAngle();
  }
  w.world.Step(dt, kVelocityIterations, kPositionIterations);

  // Bodies come in scene order, so a parent is written before its children. A child
  // body whose ancestor was written is put back where its own body is; otherwise the
  // next step would take the shift for a teleport.
  std::vector<const GameObject*> written;
  auto ancestorWritten = [&](const GameObject& o) {
    for (const GameObject* a = o.parent(); a; a = a->parent())
      if (std::find(written.begin(), written.end(), a) != written.end()) return true;
    return false;
  };
  for (auto& r : w.bodies) {
    if (!r->part) continue;
    b2Body& b = *r->body;
    GameObject& o = *r->object;
    b2Vec2 p = b.GetPosition();
    float angle = b.GetAngle();
    bool moved = p.x != r->before.x || p.y != r->before.y;
    bool turned = angle != r->beforeAngle;
    if (moved || turned || (!written.empty() && ancestorWritten(o))) {
      // Only what the body changed is taken from it, so a resting pose stays exact.
      Pose target = r->pose;
      if (moved) target.x = p.x, target.y = p.y;
      if (turned) target.deg = angle * kRadToDeg;
      o.setPosition({target.x, target.y, o.position().z});
      o.setLocalRotation(target.deg - (o.parent() ? o.parent()->rotation() : 0.0f));
      r->pose = worldPose(o);
      written.push_back(&o);
    }
    b2Vec2 v = b.GetLinearVelocity();
    r->part->velocity_ = {v.x, v.y};
    r->part->angularVelocity_ = b.GetAngularVelocity() * kRadToDeg;
  }

  if (dt > 0) {
    std::vector<World::JointRec*> breaking;
    for (auto& j : w.joints)
      if (std::fabs(j->joint->GetReactionTorque(1 / dt)) > j->part->breakTorque) breaking.push_back(j.get());
    for (World::JointRec* j : breaking) {
      j->part->broken_ = true;
      w.destroyJoint(j);
    }
  }

  // A callback may deactivate or move objects, or start new contacts on a later
  // step; it works on its own copy of this step's list.
  auto began = std::move(w.began);
  w.began.clear();
  auto tell = [](GameObject& receiver, GameObject& other) {
    for (size_t i = 0; i < receiver.parts().size(); ++i) {
      if (!receiver.activeInScene()) return;
      Component& part = *receiver.parts()[i];
      if (!part.isScript()) continue;
      auto& b = static_cast<Behaviour&>(part);
      callScript(b, Hook::Collision, [&] { b.onCollisionEnter2D(other); });
    }
  };
  auto side = [&](Collider2D& self, Collider2D& other) {
    GameObject& me = self.gameObject();
    tell(me, other.gameObject());
    // The object of the body hears about the contacts of colliders on its children too.
    GameObject* carrier = carrierOf(me);
    if (carrier && carrier != &me) tell(*carrier, other.gameObject());
  };
  for (auto [a, b] : began) {
    side(*a, *b);
    side(*b, *a);
  }
}

namespace {

// A point on a polygon's edge or corner counts as inside (the engine's own test leaves
// that to float rounding of the edge normals): within a hair of every edge.
bool contains(const b2Fixture& f, b2Vec2 p) {
  if (f.GetType() != b2Shape::e_polygon) return f.TestPoint(p);
  constexpr float kEdgeHair = 1e-5f;
  const auto& s = *static_cast<const b2PolygonShape*>(f.GetShape());
  b2Vec2 local = b2MulT(f.GetBody()->GetTransform(), p);
  for (int32 i = 0; i < s.m_count; ++i)
    if (b2Dot(s.m_normals[i], local - s.m_vertices[i]) > kEdgeHair) return false;
  return true;
}

}  // namespace

Collider2D* Physics2D::overlapPoint(Vec2 p) {
  if (idle()) return nullptr;
  sync();
  struct Query final : b2QueryCallback {
    b2Vec2 point;
    World::FixtureRec* best = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (contains(*f, point)) {
        World::FixtureRec* r = World::recOf(f);
        if (!best || r->order < best->order) best = r;
      }
      return true;
    }
  } q;
  q.point = toB2(p);
  constexpr float kReach = 1e-4f;
  b2AABB box;
  box.lowerBound.Set(p.x - kReach, p.y - kReach);
  box.upperBound.Set(p.x + kReach, p.y + kReach);
  world_->world.QueryAABB(&q, box);
  return q.best ? q.best->collider : nullptr;
}

GameObject& Physics2D::hitObject(Collider2D& collider) {
  GameObject* carrier = carrierOf(collider.gameObject());
  return carrier ? *carrier : collider.gameObject();
}

void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    ignored_[a] |= 1u << b;
    ignored_[b] |= 1u << a;
  } else {
    ignored_[a] &= ~(1u << b);
    ignored_[b] &= ~(1u << a);
  }
  world_->refilter = true;
}

bool Physics2D::layersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return !((ignored_[a] >> b) & 1u);
}

}  // namespace playroom
