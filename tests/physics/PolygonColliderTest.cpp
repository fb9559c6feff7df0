// SPDX-License-Identifier: GPL-3.0-or-later
// Polygon colliders: outlines split into convex pieces at load, and the point ray cast
// on them (corners and edges count as inside).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ConvexPieces.h"
#include "platform/physics/Physics2D.h"
#include "support/LoadError.h"
#include "support/TinyScene.h"

namespace playroom {
namespace {

using playroom::testing::TinyScene;

// Corners go counter-clockwise from (radius, 0) at equal angles, and the first one is not repeated
// at the end. With 8 corners, i = 2 lands on (0, radius) up to float rounding.
Polygon regular(int corners, float radius) {
  Polygon p;
  for (int i = 0; i < corners; ++i) {
    double a = 2 * 3.14159265358979 * i / corners;
    p.push_back({static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
  }
  return p;
}

// An L of three unit squares: concave at (1, 1).
const Polygon kEll{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// A five-pointed star: five reflex corners.
Polygon star() {
  Polygon p;
  for (int i = 0; i < 10; ++i) {
    // Even i is a tip at radius 1, odd i an inner corner at 0.4, each 36 degrees after the last.
    // The straight line between two tips passes 0.81 from the centre, so a corner at 0.4 lies well
    // inside it and is reflex.
    double a = 3.14159265358979 * i / 5, r = i % 2 ? 0.4 : 1.0;
    p.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
  }
  return p;
}

TEST(ConvexPieces, SplitsOutlinesIntoConvexPiecesThatCoverThemExactly) {
  // The same L walked backwards: its signed area changes sign, which is why the area check below
  // takes the absolute value of the outline's.
  Polygon clockwiseEll(kEll.rbegin(), kEll.rend());
  // (1, 0) comes twice and also lies on the straight side from (0, 0) to (2, 0). Without those two
  // entries a plain 2 by 2 square is left, hence one piece.
  Polygon withDoubledAndStraightCorners{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  struct Case {
    const char* name;
    Polygon outline;
    size_t maxPieces;  // 1: must come back whole
  };
  // The limits follow from the cuts. A cut adds two corners in total, so twelve corners become 14,
  // which fit in two pieces of at most eight. The L has one reflex corner and needs one cut. Five
  // cuts, one for each reflex corner of the star, make six pieces.
  const Case cases[] = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
      {"octagon", regular(8, 1), 1},
      {"square with a doubled and a straight corner", withDoubledAndStraightCorners, 1},
      {"twelve-gon, more corners than a piece takes", regular(12, 1), 2},
      {"L", kEll, 2},
      {"clockwise L", clockwiseEll, 2},
      {"star", star(), 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ConvexSplit s = splitIntoConvexPieces(k.outline);
    ASSERT_EQ(s.error, "");
    ASSERT_FALSE(s.pieces.empty());
    EXPECT_LE(s.pieces.size(), k.maxPieces);
    // Both sides of the comparison are twice the area, so the L of area 3 must add up to 6. The
    // pieces' areas are summed with their signs, so a piece wound clockwise would subtract and
    // fail the check too.
    double area = 0;
    for (const Polygon& piece : s.pieces) {
      EXPECT_TRUE(isConvex(piece));
      EXPECT_LE(piece.size(), 8u);
      EXPECT_TRUE(isSolidPiece(piece));
      area += twiceSignedArea(piece);
    }
    EXPECT_NEAR(area, std::fabs(twiceSignedArea(k.outline)), 1e-4) << "pieces neither overlap nor leave gaps";
  }
  // Four corners a piece is just enough: a cut from (1, 1) to (0, 0) leaves two convex pieces of
  // four corners each.
  EXPECT_EQ(splitIntoConvexPieces(kEll, 4).pieces.size(), 2u) << "an L needs one cut";
}

TEST(ConvexPieces, RefusesOutlinesWithoutAnInside) {
  struct Case {
    const char* name;
    Polygon outline;
    const char* error;
  };
  // A corner repeated right after itself is dropped in the test above, but the figure eight comes
  // back to (1, 1) after other corners, and that must be refused. The welded case has corners only
  // 0.001 apart, which count as one. The bow tie's first and third edges cross at (0.5, 0.5).
  const Case cases[] = {
      {"two corners", {{0, 0}, {1, 1}}, "at least 3 corners"},
      {"corners on a line", {{0, 0}, {1, 0}, {2, 0}}, "at least 3 corners"},
      {"corners welded together", {{0, 0}, {0.001f, 0}, {0, 0.001f}}, "at least 3 corners"},
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "crosses itself"},
      {"figure eight touching at a corner", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, "crosses itself"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ConvexSplit s = splitIntoConvexPieces(k.outline);
    EXPECT_TRUE(s.pieces.empty());
    // The expected text only has to occur somewhere in the message, so its wording around that can
    // change.
    EXPECT_NE(s.error.find(k.error), std::string::npos) << s.error;
  }
}

struct Probe {
  Vec2 point;
  const char* hit;  // nullptr: nothing
};

// Each probe asks the physics directly, with no frame run in between, so a change made to a
// collider just before the call must already count.
void expectHits(Physics2D& physics, const std::vector<Probe>& probes) {
  for (const Probe& k : probes) {
    SCOPED_TRACE(::testing::Message() << "at " << k.point.x << "," << k.point.y);
    Collider2D* c = physics.overlapPoint(k.point);
    if (!k.hit) {
      // The message is evaluated only when the check fails, and then c is not null.
      EXPECT_EQ(c, nullptr) << c->gameObject().name();
    } else {
      // Leaves this helper at the first missed probe, since the next line reads through c. The
      // probes after it are then not checked.
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->gameObject().name(), k.hit);
    }
  }
}

// A slanted triangle on a moved object, and an L made of pieces on a turned one.
constexpr const char* kPolygons = R"({"objects": [
  {"name": "Wedge", "pos": [10, 0],
   "collider": {"shape": "polygon", "offset": [1, 0], "points": [[0, 0], [3, 1], [1, 3]]}},
  {"name": "Ell", "pos": [0, 0], "rotation": 90,
   "collider": {"shape": "polygon", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}},
  {"name": "Pieces", "pos": [20, 0],
   "collider": {"shape": "polygon", "pieces": [[[0, 0], [1, 0], [1, 1], [0, 1]], [[1, 0], [2, 0], [2, 1], [1, 1]]]}}
]})";

TEST(PolygonCollider, PointRayCastFindsCornersEdgesAndInsideButNotOutside) {
  TinyScene t({kPolygons});
  Physics2D& physics = t.engine().scene()->physics();
  // The L was given as one outline of points, so two pieces here show that the split took place at
  // load.
  EXPECT_EQ(t.object("Ell").get<Collider2D>()->pieces.size(), 2u);
  // Points are in world space. The Wedge's local (3, 1) gets the offset 1 and the position 10,
  // giving (14, 1). Its bottom edge passes through (12.5, 0.5), so 0.5 hits and 0.45 does not. Its
  // far edge is the line x + y = 15, so (13, 2) is on it and (13.1, 2.1) is past it.
  expectHits(physics, {
                          // Wedge corners (11,0), (14,1), (12,3), its slanted edges' middles, inside, outside.
                          {{11, 0}, "Wedge"},
                          {{14, 1}, "Wedge"},
                          {{12, 3}, "Wedge"},
                          {{12.5f, 0.5f}, "Wedge"},
                          {{13, 2}, "Wedge"},
                          {{11.5f, 1.5f}, "Wedge"},
                          {{12, 1.3f}, "Wedge"},
                          {{12.5f, 0.45f}, nullptr},  // just below the bottom edge
                          {{13.1f, 2.1f}, nullptr},   // just past the far edge
                          {{13.5f, 2.5f}, nullptr},   // inside the bounding box only
                          {{10.9f, 0}, nullptr},
                          // The L turned a quarter: it covers x -2..0, y 0..2 but the corner x -2..-1, y 1..2.
                          {{-0.5f, 0.5f}, "Ell"},
                          {{-1.5f, 0.5f}, "Ell"},
                          {{-0.5f, 1.5f}, "Ell"},
                          {{-1, 1}, "Ell"},  // the inner corner
                          {{-0.5f, 1}, "Ell"},  // where its two pieces meet
                          {{-1.5f, 1.5f}, nullptr},  // the notch
                          {{-1.2f, 1.2f}, nullptr},
                          {{0.1f, 1}, nullptr},
                          // Two squares given as pieces: their shared edge is inside.
                          {{21, 0.5f}, "Pieces"},
                          {{20.5f, 0.5f}, "Pieces"},
                          {{21.9f, 0.9f}, "Pieces"},
                          {{22.1f, 0.5f}, nullptr},
                      });

  // Switched off, then on again; a script that replaces the pieces gets a new shape.
  Collider2D& ell = *t.object("Ell").get<Collider2D>();
  ell.enabled = false;
  expectHits(physics, {{{-0.5f, 0.5f}, nullptr}});
  ell.enabled = true;
  // Pieces are in the object's own space, so the quarter turn puts this square at x -0.5..0, y
  // 0..0.5. The second probe below hit the old L and must now find nothing.
  ell.pieces = {{{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}}};
  expectHits(physics, {{{-0.25f, 0.25f}, "Ell"}, {{-0.5f, 1.5f}, nullptr}});
}

TEST(PolygonCollider, BadOutlinesStopTheLoadNamingTheSpot) {
  struct Case {
    const char* collider;
    const char* where;
    const char* why;
  };
  // The path in the error counts from zero: pieces[1] is the second piece, the one with two
  // corners, and points[2] is the third entry, the string.
  const Case cases[] = {
      {R"({"shape": "polygon", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]})", "collider.points", "crosses itself"},
      {R"({"shape": "polygon", "pieces": [[[0, 0], [1, 0], [0, 1]], [[0, 0], [1, 0]]]})", "collider.pieces[1]", "at least 3"},
      {R"({"shape": "polygon"})", "collider", "needs \"points\" or \"pieces\""},
      {R"({"points": [[0, 0], [1, 0], [0, 1]]})", "collider.shape", "need \"shape\": \"polygon\""},
      {R"({"shape": "polygon", "points": [[0, 0], [1, 0], "x"]})", "collider.points[2]", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.collider);
    std::string scene = std::string(R"({"objects": [{"name": "A", "collider": )") + k.collider + "}]}";
    // The scene is loaded by the TinyScene constructor, so it has to be built inside the lambda
    // for the error to be caught there.
    testing::expectLoadError([&] { TinyScene t({scene}); }, k.where, k.why);
  }
}

}  // namespace
}  // namespace playroom
