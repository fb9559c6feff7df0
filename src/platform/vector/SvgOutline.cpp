// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vector/SvgOutline.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/PlainText.h"

namespace playroom::svg {

namespace {

// The four cubic quarters of an ellipse: the usual circle constant puts the curve
// within 0.03 % of the radius.
constexpr double kKappa = 0.5522847498307936;

// Path data as command letters and numbers.
class PathReader {
 public:
  // Keeps a reference, not a copy, so the string must outlive the reader.
  explicit PathReader(const std::string& d) : s_(d) {}
  void skip() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
  }
  bool end() {
    skip();
    return i_ >= s_.size();
  }
  // Takes a single letter. When none is next, only separators have been skipped, so the caller can
  // go on to read a number at the same place.
  bool command(char& c) {
    skip();
    if (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) {
      c = s_[i_++];
      return true;
    }
    return false;
  }
  bool number(double& v) {
    skip();
    if (i_ >= s_.size()) return false;
    size_t used = 0;
    auto read = parseDecimalPrefix(std::string_view(s_).substr(i_), &used);
    if (!read) return false;
    v = *read;
    i_ += used;
    return true;
  }

 private:
  const std::string& s_;
  size_t i_ = 0;
};

// Gives nothing both for a missing attribute and for one that does not start with a number. What
// follows the number is ignored, so "10px" reads as 10.
std::optional<double> attr(const SvgElement& e, const char* key) {
  const std::string* s = e.attribute(key);
  if (!s) return std::nullopt;
  return parseDecimalPrefix(*s, nullptr);
}

}  // namespace

// Reduces each supported shape to a start point and a list of lines and cubic curves. A segment
// stores only where it ends; it begins where the previous one ended, so segments must be added in
// drawing order. Each failure returns nothing, and the partly built outline is dropped.
std::optional<SvgOutline> SvgOutline::fromElement(const SvgElement& e, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<SvgOutline> {
    if (error) *error = "<" + e.name + ">: " + why;
    return std::nullopt;
  };
  if (e.underTransform) return fail("transforms are not supported; write the outline in the document's units");
  SvgOutline o;
  auto line = [&](Point to) { o.segments_.push_back({false, {}, {}, to}); };
  auto curve = [&](Point c1, Point c2, Point to) { o.segments_.push_back({true, c1, c2, to}); };

  if (e.name == "path") {
    const std::string* d = e.attribute("d");
    if (!d) return fail("no d");
    PathReader r(*d);
    Point cur, lastCubic, lastQuad;
    // cmd outlives one turn of the loop because a command letter may be left out when it repeats.
    // prev is the command of the turn before, which S and T need.
    char prev = 0, cmd = 0;
    bool started = false, closed = false;
    while (!r.end()) {
      char c;
      // In "M0 0 10 0 10 10" the M takes the first pair, and the two pairs left over become two L
      // commands.
      if (r.command(c)) cmd = c;
      else if (!cmd) return fail("path data must start with M");
      else if (cmd == 'Z' || cmd == 'z') return fail("numbers after Z");
      else if (cmd == 'M') cmd = 'L';  // numbers after a move are lines
      else if (cmd == 'm') cmd = 'l';
      char k = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
      bool rel = cmd != k;
      // A repeated Z gets through and changes nothing.
      if (closed && k != 'Z') return fail("one closed outline per element: nothing may follow Z");
      auto read = [&](int n, double* v) {
        for (int j = 0; j < n; ++j)
          if (!r.number(v[j])) return false;
        return true;
      };
      auto pt = [&](double x, double y) { return rel ? Point{cur.x + x, cur.y + y} : Point{x, y}; };
      double v[6];
      switch (k) {
        case 'M':
          if (started) return fail("one closed outline per element: a second M");
          if (!read(2, v)) return fail("M needs x y");
          cur = o.start_ = pt(v[0], v[1]);
          started = true;
          break;
        case 'L':
          if (!read(2, v)) return fail("L needs x y");
          cur = pt(v[0], v[1]);
          line(cur);
          break;
        case 'H':
          if (!read(1, v)) return fail("H needs x");
          cur = {rel ? cur.x + v[0] : v[0], cur.y};
          line(cur);
          break;
        case 'V':
          if (!read(1, v)) return fail("V needs y");
          cur = {cur.x, rel ? cur.y + v[0] : v[0]};
          line(cur);
          break;
        case 'C': {
          if (!read(6, v)) return fail("C needs x1 y1 x2 y2 x y");
          // All three points are worked out before cur moves, since relative ones count from the
          // curve's start: with cur at (10,10), "c 0 5 5 10 10 10" gives (10,15), (15,20) and
          // (20,20).
          Point c1 = pt(v[0], v[1]), c2 = pt(v[2], v[3]), to = pt(v[4], v[5]);
          curve(c1, c2, to);
          lastCubic = c2;
          cur = to;
          break;
        }
        case 'S': {
          if (!read(4, v)) return fail("S needs x2 y2 x y");
          char pk = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
          // The first control mirrors the previous curve's second one about cur, which keeps the
          // join smooth: with cur (10,10) and lastCubic (8,7) it is (12,13). After anything but C
          // or S it is cur itself.
          Point c1 = pk == 'C' || pk == 'S' ? Point{2 * cur.x - lastCubic.x, 2 * cur.y - lastCubic.y} : cur;
          Point c2 = pt(v[0], v[1]), to = pt(v[2], v[3]);
          curve(c1, c2, to);
          lastCubic = c2;
          cur = to;
          break;
        }
        case 'Q':
        case 'T': {
          // From (0,0) with q (3,3) to (6,0), the cubic gets the controls (2,2) and (4,2).
          Point q, to;
          if (k == 'Q') {
            if (!read(4, v)) return fail("Q needs x1 y1 x y");
            q = pt(v[0], v[1]);
            to = pt(v[2], v[3]);
          } else {
            if (!read(2, v)) return fail("T needs x y");
            char pk = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
            q = pk == 'Q' || pk == 'T' ? Point{2 * cur.x - lastQuad.x, 2 * cur.y - lastQuad.y} : cur;
            to = pt(v[0], v[1]);
          }
          // A quadratic curve is the cubic with its controls two thirds of the way.
          curve({cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y)},
                {to.x + 2.0 / 3 * (q.x - to.x), to.y + 2.0 / 3 * (q.y - to.y)}, to);
          // Keeps the quadratic control, not the converted cubic ones, because a following T
          // mirrors this point. A T stores its own mirrored control too, so a chain of T commands
          // keeps working.
          lastQuad = q;
          cur = to;
          break;
        }
        // Adds no segment: the edge back to start_ is implied for every outline, and pathData
        // writes it as Z.
        case 'Z':
          closed = true;
          cur = o.start_;
          break;
        case 'A': return fail("arcs (A) are not supported; use curves (C or Q)");
        default: return fail(std::string("unknown path command ") + cmd);
      }
      // Checked after the switch so that a leading M has had its chance to set started. A path
      // beginning with another command ends here, even if its numbers were readable.
      if (!started) return fail("path data must start with M");
      prev = cmd;
    }
    if (!closed) return fail("the outline is not closed (Z)");
  } else if (e.name == "polygon") {
    std::vector<double> n;
    const std::string* pts = e.attribute("points");
    // Six numbers are three corners, the fewest that enclose an area; an odd count would leave an
    // x without its y.
    if (!pts || !parseNumbers(*pts, n) || n.size() < 6 || n.size() % 2) return fail("points needs three or more x,y pairs");
    o.start_ = {n[0], n[1]};
    for (size_t i = 2; i < n.size(); i += 2) line({n[i], n[i + 1]});
  } else if (e.name == "rect") {
    auto x = attr(e, "x"), y = attr(e, "y"), w = attr(e, "width"), h = attr(e, "height");
    // The size is required, while a missing x or y falls back to 0 below.
    if (!w || !h || *w <= 0 || *h <= 0) return fail("needs width and height above 0");
    if (e.attribute("rx") || e.attribute("ry")) return fail("rounded corners (rx, ry) are not supported; use a path");
    double x0 = x.value_or(0), y0 = y.value_or(0);
    o.start_ = {x0, y0};
    line({x0 + *w, y0});
    line({x0 + *w, y0 + *h});
    line({x0, y0 + *h});
  } else if (e.name == "circle" || e.name == "ellipse") {
    auto cx = attr(e, "cx").value_or(0), cy = attr(e, "cy").value_or(0);
    std::optional<double> rx = e.name == "circle" ? attr(e, "r") : attr(e, "rx");
    std::optional<double> ry = e.name == "circle" ? rx : attr(e, "ry");
    if (!rx || !ry || *rx <= 0 || *ry <= 0) return fail("needs a radius above 0");
    double a = *rx, b = *ry, ka = a * kKappa, kb = b * kKappa;
    // Starts at the right end and passes through (cx, cy + b), the left end and (cx, cy - b) back
    // to the start. For a circle of radius 10 around 0 the first quarter runs from (10,0) by about
    // (10,5.52) and (5.52,10) to (0,10).
    o.start_ = {cx + a, cy};
    curve({cx + a, cy + kb}, {cx + ka, cy + b}, {cx, cy + b});
    curve({cx - ka, cy + b}, {cx - a, cy + kb}, {cx - a, cy});
    curve({cx - a, cy - kb}, {cx - ka, cy - b}, {cx, cy - b});
    curve({cx + ka, cy - b}, {cx + a, cy - kb}, {cx + a, cy});
  } else {
    return fail("not a shape (path, polygon, rect, circle or ellipse)");
  }
  // Catches a path such as "M0 0Z", which is closed but draws nothing.
  if (o.segments_.empty()) return fail("the outline has no edges");
  // Beyond this no drawing or collider makes sense, and flattening would overflow.
  auto far = [](Point p) { return !(std::fabs(p.x) <= SvgLimits::kCoordinate && std::fabs(p.y) <= SvgLimits::kCoordinate); };
  // A cubic curve stays within the hull of its ends and controls, so testing those points bounds
  // the whole curve. The test in far is negated so that NaN counts as outside.
  bool outside = far(o.start_);
  for (const Segment& s : o.segments_) outside = outside || far(s.to) || (s.curve && (far(s.c1) || far(s.c2)));
  if (outside) return fail("coordinates must be from -" + formatDecimal(SvgLimits::kCoordinate) + " to " + formatDecimal(SvgLimits::kCoordinate));
  return o;
}

// Writes absolute M, L, C and Z only, whatever the source element was, so relative and shorthand
// commands are already resolved for the reader of this text.
std::string SvgOutline::pathData() const {
  // Numbers with a point under any locale: the drawing reads this text back.
  std::string d;
  auto xy = [&](Point p) { d += formatDecimal(p.x) + " " + formatDecimal(p.y) + " "; };
  auto put = [&](char c, Point p) {
    d += c;
    xy(p);
  };
  put('M', start_);
  for (const Segment& s : segments_) {
    if (s.curve) {
      put('C', s.c1);
      xy(s.c2);
      xy(s.to);
    } else {
      put('L', s.to);
    }
  }
  return d + "Z";
}

// Returns the corners of a polygon whose last edge back to the first point is implied.
std::vector<Point> SvgOutline::flatten(double tolerance) const {
  std::vector<Point> out{start_};
  Point cur = start_;
  // Keeps a zero or negative tolerance from reaching the division and square root below.
  tolerance = std::max(tolerance, 1e-9);
  for (const Segment& s : segments_) {
    if (s.curve) {
      // A cubic strays from its chords by at most 3/4 of its second difference over n².
      double d = std::max(std::hypot(cur.x - 2 * s.c1.x + s.c2.x, cur.y - 2 * s.c1.y + s.c2.y),
                          std::hypot(s.c1.x - 2 * s.c2.x + s.to.x, s.c1.y - 2 * s.c2.y + s.to.y));
      // With d = 10 and a tolerance of 0.1, the root of 75 is about 8.7, so the curve gets 9
      // pieces. A straight, evenly spaced curve has d = 0 and gets 1. The cap of 64 bounds the
      // number of points, so a very fine tolerance may not be reached on a large curve. Clamping
      // before the cast keeps the value within what an int holds.
      int n = static_cast<int>(std::clamp(std::ceil(std::sqrt(0.75 * d / tolerance)), 1.0, 64.0));
      // Starts at 1 because the curve's start is already in out. At i = n the weights are 0, 0, 0
      // and 1, so the last point is exactly s.to.
      for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
        out.push_back({a * cur.x + b * s.c1.x + c * s.c2.x + e * s.to.x, a * cur.y + b * s.c1.y + c * s.c2.y + e * s.to.y});
      }
    } else {
      out.push_back(s.to);
    }
    cur = s.to;
  }
  // An outline that returns to its start, as a circle does, would otherwise list that point twice.
  // The comparison is exact, so an end that differs by rounding stays.
  if (out.size() > 1 && out.back().x == out.front().x && out.back().y == out.front().y) out.pop_back();
  return out;
}

// Uses the control points instead of the curve's true extremes, so the box encloses the outline
// but may be larger: a curve from (0,0) by (0,4) and (4,4) to (4,0) only reaches y = 3, yet the
// box extends to 4.
Box SvgOutline::bounds() const {
  double x0 = start_.x, y0 = start_.y, x1 = x0, y1 = y0;
  auto grow = [&](Point p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  for (const Segment& s : segments_) {
    if (s.curve) grow(s.c1), grow(s.c2);
    grow(s.to);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace playroom::svg
