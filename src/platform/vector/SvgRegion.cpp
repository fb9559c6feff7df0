// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vector/SvgRegion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/PlainText.h"

namespace playroom::svg {

namespace {

// Builds a region in one pass: the element's outline is read first, then line width and color are
// settled, and last both SVG documents are written over the same padded area, so fill and line
// overlay exactly. The first failing step ends the work with its reason in error. Placement comes
// later and per size: corners scales the kept outline through unitsPer, leaving the region
// unchanged.
constexpr const char* kInk = "#2a2630";

std::string svgOf(const Box& b, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + formatDecimal(b.x) + " " + formatDecimal(b.y) + " " +
         formatDecimal(b.w) + " " + formatDecimal(b.h) + "\">" + body + "</svg>";
}

// Attribute values are copied into a document of ours: no quotes or tags in them.
bool plain(const std::string& v) { return v.find_first_of("\"<>&") == std::string::npos; }

}  // namespace

// "a#b.svg#leaf" gives "a#b.svg" and "leaf". On false, file and id keep their old values.
bool splitRegionName(const std::string& name, std::string& file, std::string& id) {
  auto hash = name.rfind('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == name.size()) return false;
  file = name.substr(0, hash);
  id = name.substr(hash + 1);
  return true;
}

std::optional<SvgRegion> SvgRegion::make(const std::string& svgText, const std::string& id, std::string* error) {
  auto doc = SvgDocument::parse(svgText, error);
  if (!doc) return std::nullopt;
  return make(*doc, id, error);
}

std::optional<SvgRegion> SvgRegion::make(const SvgDocument& doc, const std::string& id, std::string* error) {
  const SvgElement* e = doc.find(id);
  if (!e) {
    if (error) *error = "no element with id \"" + id + "\"";
    return std::nullopt;
  }
  auto outline = SvgOutline::fromElement(*e, error);
  if (!outline) return std::nullopt;

  SvgRegion r{doc.box(), {}, {}, {}, *outline};
  double shortSide = std::min(r.document.w, r.document.h);
  double width = shortSide / 120;
  if (const std::string* w = e->attribute("stroke-width")) {
    auto read = parseDecimalPrefix(*w, nullptr);
    double v = read.value_or(-1);
    // A line wider than the document would cover it, and past a float's range it is
    // silently never drawn.
    double widest = std::max(r.document.w, r.document.h);
    // Written as !(v >= 0) so that a NaN is refused along with negatives.
    if (!read || !(v >= 0) || v > widest) {
      if (error) *error = "stroke-width must be a number in document units, from 0 to " + formatDecimal(widest);
      return std::nullopt;
    }
    width = v;
  }
  std::string ink = kInk;
  // "none" counts as no color given, so the line still gets the dark ink; only a width of 0 drops
  // it.
  if (const std::string* s = e->attribute("stroke"); s && *s != "none") ink = *s;
  if (!plain(ink)) {
    if (error) *error = "a stroke color cannot hold quotes or tags";
    return std::nullopt;
  }

  Box b = r.outline.bounds();
  // For an 800 by 600 document with the default width 5, this is 2.5 + 1.5 = 4 units on each side.
  double pad = width / 2 + shortSide / 400;  // half the line, and a pixel or so of smoothing
  r.area = {b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad};
  std::string d = r.outline.pathData();
  r.fillSvg = svgOf(r.area, "<path d=\"" + d + "\" fill=\"#ffffff\"/>");
  std::string line = "\" fill=\"none\" stroke-width=\"" + formatDecimal(width) + "\" stroke-linejoin=\"round\" stroke=\"";
  r.lineSvg = width > 0 ? svgOf(r.area, "<path d=\"" + d + line + ink + "\"/>") : std::string();
  return r;
}

double SvgRegion::unitsPer(Vec2 size) const {
  // The tighter side decides: 800 by 600 in a 400 by 400 picture gives min(0.5, 0.67), so 2 units
  // per picture unit. Signs are ignored, and a zero side returns 0.
  double k = std::min(std::fabs(size.x) / document.w, std::fabs(size.y) / document.h);
  return k > 0 ? 1 / k : 0;
}

std::vector<Vec2> SvgRegion::corners(Vec2 size, double tolerance) const {
  double per = unitsPer(size);
  std::vector<Vec2> out;
  // A picture without extent has no corners; this also keeps the divisions below from dividing by
  // zero.
  if (per <= 0) return out;
  double cx = document.x + document.w / 2, cy = document.y + document.h / 2;
  // The tolerance comes in picture units and flatten wants document units. With 2 units per
  // picture unit, the top left of a 0 0 800 600 box lands at (-200, 150).
  for (Point p : outline.flatten(tolerance * per))
    out.push_back({static_cast<float>((p.x - cx) / per), static_cast<float>((cy - p.y) / per)});
  return out;
}

}  // namespace playroom::svg
