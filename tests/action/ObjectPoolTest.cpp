// SPDX-License-Identifier: GPL-3.0-or-later
// The two object pools on a small scene: what is made at start, which copy is lent,
// when a pool grows and when it refuses.
#include <gtest/gtest.h>

#include "action/pooling/ObjectPooler.h"
#include "action/pooling/ObjectPoolerSimple.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

using Brenlo::Components::ObjectPooling::ObjectPoolerSimple;

// A template "Ship" (with a child, so a copy is a tree) and one pool of the given class.
std::string poolScene(const std::string& poolClass, const std::string& fields, bool templateActive = false) {
  // The caller's fields go in as raw JSON members after a comma, so they must hold at least one
  // member and end without a comma.
  return R"({"objects": [
    {"name": "Ship", "tag": "Target", "active": )" + std::string(templateActive ? "true" : "false") + R"(, "pos": [4, 2],
     "sprite": {}, "children": [{"name": "Flame", "sprite": {}}]},
    {"name": "Pool", "scripts": {")" + poolClass + R"(": {"pooledObject": "Ship", )" + fields + "}}}]}";
}

// Owns the scene and borrows the pool from it, so the pool pointer and the copies are good only
// while the Pooler lives.
struct Pooler {
  TinyScene t;
  ObjectPooler* pool;
  explicit Pooler(int amount) : t({poolScene("ObjectPooler", R"("pooledAmount": )" + std::to_string(amount))}) {
    // The first frame runs before the pool is fetched, so that tests see it after its start.
    t.frames(1);
    pool = t.object("Pool").get<ObjectPooler>();
  }
  // Takes a copy and puts it in play, as a spawner does.
  GameObject& lend() {
    GameObject& o = pool->GetPooledObject();
    EXPECT_FALSE(o.activeSelf());
    // An active copy counts as in use. Left inactive, it would be handed out again by the next
    // call.
    o.setActive(true);
    return o;
  }
};

class PoolerStart : public ::testing::TestWithParam<int> {};

TEST_P(PoolerStart, MakesTheCountOfInactiveCopiesAtTheTopOfTheScene) {
  Pooler p(GetParam());
  // A negative amount must count as none; without the max, -2 would wrap to a huge size_t.
  size_t expected = static_cast<size_t>(std::max(0, GetParam()));
  ASSERT_EQ(p.pool->pooledObjects.size(), expected);
  for (GameObject* o : p.pool->pooledObjects) {
    EXPECT_NE(o, &p.t.object("Ship"));
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->position(), (Vec3{4, 2, 0}));
    EXPECT_NE(o->child("Flame"), nullptr);
  }
  // Each parameter builds a new scene, so the static instance must move on to the newest pool.
  EXPECT_EQ(ObjectPooler::instance, p.pool);
}
INSTANTIATE_TEST_SUITE_P(Amounts, PoolerStart, ::testing::Values(-2, 0, 1, 3));

TEST(ObjectPooler, GrowsByOneInactiveCopyWhenEveryCopyIsInUse) {
  for (int amount : {0, 2}) {
    Pooler p(amount);
    // Uses up the start copies, so that each later call has to grow the pool. With an amount of 2
    // the list then goes to 3, 4 and 5.
    for (int i = 0; i < amount; ++i) p.lend();
    for (int extra = 1; extra <= 3; ++extra) {
      GameObject& grown = p.lend();  // checks it came inactive
      EXPECT_EQ(p.pool->pooledObjects.size(), static_cast<size_t>(amount + extra)) << amount;
      EXPECT_EQ(p.pool->pooledObjects.back(), &grown);
    }
  }
}

TEST(ObjectPooler, LendsTheEarliestFreeCopy) {
  Pooler p(3);
  GameObject& first = p.lend();
  p.lend();
  GameObject& third = p.lend();
  // Given back in the reverse of list order, so the check below shows that the place in the list
  // decides, not the time of return.
  third.setActive(false);
  first.setActive(false);
  EXPECT_EQ(&p.pool->GetPooledObject(), &first);
  EXPECT_EQ(p.pool->pooledObjects.size(), 3u);
}

TEST(ObjectPooler, PassesOverDestroyedCopies) {
  Pooler p(2);
  GameObject* a = p.pool->pooledObjects[0];
  GameObject* b = p.pool->pooledObjects[1];
  // This copy was never activated, so only its being destroyed can make the pool pass it over.
  a->destroy();
  EXPECT_EQ(&p.pool->GetPooledObject(), b);
  b->destroy();
  // The call above left b inactive, hence still free until it was destroyed. Now no entry is
  // usable, and the pool adds a third.
  GameObject& fresh = p.pool->GetPooledObject();
  EXPECT_NE(&fresh, a);
  EXPECT_NE(&fresh, b);
  EXPECT_EQ(p.pool->pooledObjects.size(), 3u);  // destroyed entries stay listed
}

TEST(ObjectPooler, CopiesStayWhenTheyAreGivenBack) {
  Pooler p(1);
  GameObject& ship = p.lend();
  ship.setActive(false);
  // Frames pass so that a removal carried out later than the setActive call would show.
  p.t.frames(2);
  EXPECT_TRUE(ship.exists());
  EXPECT_EQ(&p.pool->GetPooledObject(), &ship);
}

// Counterpart of Pooler for the pool with a growth switch and a bound, which answers with a null
// pointer when it refuses.
struct SimplePool {
  TinyScene t;
  ObjectPoolerSimple* pool;
  SimplePool(int amount, bool grow, int maxGrow, bool templateActive = false)
      : t({poolScene("ObjectPoolerSimple", R"("pooledAmount": )" + std::to_string(amount) + R"(, "isPoolGrow": )" +
                                               (grow ? "true" : "false") + R"(, "maxGrowAmount": )" +
                                               std::to_string(maxGrow),
                     templateActive)}) {
    t.frames(1);
    pool = t.object("Pool").get<ObjectPoolerSimple>();
  }
  // Takes copies into play until the pool refuses; returns how many it lent.
  int drain() {
    int n = 0;
    while (GameObject* o = pool->GetPooledObject()) {
      o->setActive(true);
      // Stops at 101 copies, so that a pool growing without end fails the comparison instead of
      // hanging the test.
      if (++n > 100) break;
    }
    return n;
  }
};

// The expected count is the start amount, taken as 0 if negative, when growth is off, and
// otherwise the larger of that and maxGrow.
struct GrowthCase {
  const char* name;
  int amount;
  bool grow;
  int maxGrow;
  int lent;  // copies in play when the pool first returns none
};

class SimpleGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(SimpleGrowth, LendsUpToItsBoundThenNone) {
  const GrowthCase& c = GetParam();
  SimplePool p(c.amount, c.grow, c.maxGrow);
  EXPECT_EQ(p.drain(), c.lent);
  // Lent copies and list entries match one to one, so grown copies are listed too and none is made
  // in vain.
  EXPECT_EQ(p.pool->pooledObjectsList.size(), static_cast<size_t>(c.lent));
  EXPECT_EQ(p.pool->GetPooledObject(), nullptr);  // and it stays refused
  EXPECT_EQ(p.pool->pooledObjectsList.size(), static_cast<size_t>(c.lent));
}

// The bound limits the whole list, not the growth: 5 start copies with a bound of 8 grow by three,
// while a bound of 3 neither adds nor removes any.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleGrowth,
    ::testing::Values(GrowthCase{"NoGrowth", 3, false, 10, 3}, GrowthCase{"BoundCountsTheStartCopies", 5, true, 8, 8},
                      GrowthCase{"BoundEqualToStartNeverGrows", 5, true, 5, 5},
                      GrowthCase{"BoundBelowStartNeverGrows", 5, true, 3, 5},
                      GrowthCase{"EmptyPoolGrowsToItsBound", 0, true, 2, 2},
                      GrowthCase{"EmptyPoolWithoutGrowthLendsNothing", 0, false, 9, 0},
                      GrowthCase{"NegativeAmountMakesNothing", -1, true, 1, 1}),
    [](const auto& info) { return info.param.name; });

TEST(ObjectPoolerSimple, AGrownCopyKeepsTheTemplatesActiveFlag) {
  for (bool templateActive : {true, false}) {
    SimplePool p(1, true, 5, templateActive);
    GameObject* fromList = p.pool->GetPooledObject();
    ASSERT_NE(fromList, nullptr);
    EXPECT_FALSE(fromList->activeSelf());
    fromList->setActive(true);
    // The only start copy is in play and the bound is 5, so this call has to make a new one.
    GameObject* grown = p.pool->GetPooledObject();
    ASSERT_NE(grown, nullptr);
    // Unlike a start copy, a grown one may come active already, so a caller can't rely on getting
    // it inactive.
    EXPECT_EQ(grown->activeSelf(), templateActive);
    EXPECT_EQ(p.pool->tempGameObject, grown);
  }
}

TEST(ObjectPoolerSimple, DestroyPooledObjectGivesACopyBackWithoutDestroyingIt) {
  SimplePool p(2, false, 0);
  // With both copies out and growth off, the pool could only refuse, so a copy lent afterwards
  // must be the one given back.
  ASSERT_EQ(p.drain(), 2);
  GameObject* second = p.pool->pooledObjectsList[1];
  p.pool->DestroyPooledObject(*second);
  EXPECT_TRUE(second->exists());
  EXPECT_EQ(p.pool->GetPooledObject(), second);
}

TEST(ObjectPoolerSimple, SetsItsInstanceWhenCreatedAndFillsAtStart) {
  TinyScene t({poolScene("ObjectPoolerSimple", R"("pooledAmount": 2)")});
  auto* pool = t.object("Pool").get<ObjectPoolerSimple>();
  // The instance is there before the copies are: code that reaches the pool through it before the
  // first frame finds an empty list.
  EXPECT_EQ(ObjectPoolerSimple::instance, pool);  // before any frame
  EXPECT_TRUE(pool->pooledObjectsList.empty());
  t.frames(1);
  EXPECT_EQ(pool->pooledObjectsList.size(), 2u);
  // tempGameObject is left pointing at the last copy made, which is also the last in the list.
  EXPECT_EQ(pool->tempGameObject, pool->pooledObjectsList.back());
}

}  // namespace
}  // namespace playroom::testing
