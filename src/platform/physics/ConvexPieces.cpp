// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace playroom {

namespace {

// Cuts an outline into convex pieces in stages that rely on each other: cleaned() drops welded and
// straight corners, crossingEdge() rejects outlines that cross themselves, the winding is made
// counterclockwise, triangulate() clips ears, and joined() merges pieces that share an edge. From
// triangulation on, pieces are lists of indices into the cleaned outline, so shared corners
// compare exactly. The geometric tests widen the float corners to double.
struct P {
  double x, y;
};

P at(const Polygon& p, size_t i) { return {p[i % p.size()].x, p[i % p.size()].y}; }
// Twice the signed area of the triangle o, a, b: above 0 when b lies left of the line from o to a,
// 0 when the three are in line.
double cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A corner whose two edges run on one line (within a sliver of the edge lengths).
bool straight(P a, P b, P c) {
  return std::fabs(cross(a, b, c)) <= 1e-9 * std::max(1.0, dist(a, b) * dist(b, c));
}

// Welded and without straight corners, so every corner left is a real one.
Polygon cleaned(const Polygon& in) {
  Polygon p;
  for (Vec2 v : in)
    if (p.empty() || dist({v.x, v.y}, {p.back().x, p.back().y}) >= kWeldDistance) p.push_back(v);
  while (p.size() > 1 && dist(at(p, 0), at(p, p.size() - 1)) < kWeldDistance) p.pop_back();
  // Removing a corner changes the angles at its neighbours, and the inner loop steps past the one
  // that slides into its place, so passes repeat until one removes nothing.
  for (bool changed = true; changed && p.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      if (straight(at(p, i + p.size() - 1), at(p, i), at(p, i + 1))) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return p;
}

// Segments cross when each has its ends strictly on opposite sides of the other. An end exactly on
// the other's line gives 0 instead, and then the bounding box decides whether it touches.
bool segmentsTouch(P a, P b, P c, P d) {
  double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSegment = [](P s, P e, P q) {
    return std::min(s.x, e.x) <= q.x && q.x <= std::max(s.x, e.x) && std::min(s.y, e.y) <= q.y && q.y <= std::max(s.y, e.y);
  };
  return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
         (d4 == 0 && onSegment(a, b, d));
}

// The first edge that meets another edge it does not share a corner with, or -1.
long crossingEdge(const Polygon& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours across the closing corner
      if (segmentsTouch(at(p, i), at(p, i + 1), at(p, j), at(p, j + 1))) return static_cast<long>(i);
    }
  return -1;
}

bool insideTriangle(P q, P a, P b, P c) {
  return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
}

// Ear clipping on a counterclockwise simple outline; triangles as corner indices.
bool triangulate(const Polygon& p, std::vector<std::vector<size_t>>& out) {
  std::vector<size_t> left(p.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t k = 0; k < left.size(); ++k) {
      size_t ia = left[(k + left.size() - 1) % left.size()], ib = left[k], ic = left[(k + 1) % left.size()];
      P a = at(p, ia), b = at(p, ib), c = at(p, ic);
      if (cross(a, b, c) <= 0) continue;  // reflex: not an ear
      bool empty = true;
      for (size_t m : left) {
        if (m == ia || m == ib || m == ic) continue;
        P q = at(p, m);
        // insideTriangle counts the border as inside, so a corner at the same spot as a, b or c
        // would otherwise block this ear.
        bool sameAsCorner = (q.x == a.x && q.y == a.y) || (q.x == b.x && q.y == b.y) || (q.x == c.x && q.y == c.y);
        if (!sameAsCorner && insideTriangle(q, a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.push_back({ia, ib, ic});
      left.erase(left.begin() + static_cast<long>(k));
      clipped = true;
      break;
    }
    // A whole round without an ear must end the work, or the loop would never finish.
    if (!clipped) return false;
  }
  out.push_back(left);
  return true;
}

// A cross product of 0 passes, so a straight corner left by a merge does not count against the
// union; it is dropped afterwards.
bool convexIndices(const Polygon& p, const std::vector<size_t>& idx) {
  size_t n = idx.size();
  for (size_t i = 0; i < n; ++i)
    if (cross(at(p, idx[i]), at(p, idx[(i + 1) % n]), at(p, idx[(i + 2) % n])) < 0) return false;
  return true;
}

// Corners that a merge left on a straight line are dropped before counting.
std::vector<size_t> withoutStraightCorners(const Polygon& p, std::vector<size_t> idx) {
  for (size_t i = 0; i < idx.size() && idx.size() > 3;) {
    size_t n = idx.size();
    if (straight(at(p, idx[(i + n - 1) % n]), at(p, idx[i]), at(p, idx[(i + 1) % n]))) idx.erase(idx.begin() + static_cast<long>(i));
    else ++i;
  }
  return idx;
}

// a and b as one polygon when they share an edge (u to v in a, v to u in b), else empty.
std::vector<size_t> joined(const std::vector<size_t>& a, const std::vector<size_t>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    size_t u = a[i], v = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
      std::vector<size_t> m;
      // With a = {0, 1, 2} and b = {0, 2, 3}, the shared edge is u = 2, v = 0: a gives 0, 1, 2, b
      // adds 3, and the result is {0, 1, 2, 3}, still counterclockwise.
      for (size_t k = 0; k < a.size(); ++k) m.push_back(a[(i + 1 + k) % a.size()]);  // v ... u
      for (size_t k = 2; k < b.size(); ++k) m.push_back(b[(j + k) % b.size()]);      // after u, before v
      return m;
    }
  }
  return {};
}

}  // namespace

bool isSolidPiece(const Polygon& piece) {
  if (piece.size() < 3) return false;
  for (size_t i = 0; i < piece.size(); ++i)
    for (size_t j = i + 1; j < piece.size(); ++j)
      if (dist(at(piece, i), at(piece, j)) < kWeldDistance) return false;
  return std::fabs(twiceSignedArea(piece)) > 1e-7;
}

// Shoelace sum over the edges, the last one wrapping to corner 0. The unit square (0,0), (1,0),
// (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
double twiceSignedArea(const Polygon& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    P u = at(p, i), v = at(p, i + 1);
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

bool isConvex(const Polygon& p) {
  if (p.size() < 3 || twiceSignedArea(p) <= 0) return false;
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  return convexIndices(p, idx);
}

ConvexSplit splitIntoConvexPieces(const Polygon& outline, int maxCorners) {
  ConvexSplit r;
  maxCorners = std::max(maxCorners, 3);
  if (outline.size() > kMaxOutlineCorners) {
    r.error = "an outline may have at most " + std::to_string(kMaxOutlineCorners) + " corners";
    return r;
  }
  Polygon p = cleaned(outline);
  if (p.size() < 3) {
    r.error = "an outline needs at least 3 corners apart from each other";
    return r;
  }
  // The edge number counts from 0 in the cleaned outline, before any reversal.
  if (long e = crossingEdge(p); e >= 0) {
    r.error = "the outline crosses itself (at its edge " + std::to_string(e) + ")";
    return r;
  }
  double area = twiceSignedArea(p);
  if (std::fabs(area) < 1e-7) {
    r.error = "the outline encloses no area";
    return r;
  }
  // The ear and convexity tests take a positive cross product as a left turn, so a clockwise
  // outline is turned round before them.
  if (area < 0) std::reverse(p.begin(), p.end());
  std::vector<std::vector<size_t>> polys;
  // A convex outline with more corners than the limit still goes on to be triangulated.
  if (isConvex(p) && p.size() <= static_cast<size_t>(maxCorners)) {
    r.pieces.push_back(p);
    return r;
  }
  if (!triangulate(p, polys)) {
    r.error = "the outline cannot be cut into triangles";
    return r;
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < polys.size(); ++i)
      for (size_t j = i + 1; j < polys.size(); ++j) {
        std::vector<size_t> m = joined(polys[i], polys[j]);
        if (m.empty() || !convexIndices(p, m)) continue;
        // The limit is tested after straight corners go: a union of 9 corners with one of them
        // straight comes down to 8 and fits the default limit.
        m = withoutStraightCorners(p, m);
        if (m.size() > static_cast<size_t>(maxCorners)) continue;
        polys[i] = std::move(m);
        polys.erase(polys.begin() + static_cast<long>(j));
        merged = true;
        j = i;  // the grown piece may now meet the ones before j
      }
  }
  for (const auto& idx : polys) {
    Polygon piece;
    for (size_t i : idx) piece.push_back(p[i]);
    if (isSolidPiece(piece)) r.pieces.push_back(std::move(piece));  // slivers are too thin to hit
  }
  if (r.pieces.empty()) r.error = "the outline is too thin to hold a shape";
  return r;
}

}  // namespace playroom
