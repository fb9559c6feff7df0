// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the little of an SVG file that regions need: the document's box (its viewBox,
// else width and height) and its elements with their attributes, found by id. Not a
// full XML reader: comments, declarations and text are skipped, entities are not
// expanded. Whether an element sits under a transform is noted, since outlines under
// one are refused rather than drawn in the wrong place.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playroom::svg {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  bool underTransform = false;  // it or an enclosing element has a transform

  const std::string* attribute(const std::string& key) const;
};

class SvgDocument {
 public:
  // The document, or nothing with the reason in error.
  static std::optional<SvgDocument> parse(const std::string& text, std::string* error);

  const Box& box() const { return box_; }
  const SvgElement* find(const std::string& id) const;
  const std::vector<SvgElement>& elements() const { return elements_; }

 private:
  Box box_;
  std::vector<SvgElement> elements_;
};

// What a picture may hold. The rasteriser's work grows with its elements and the points
// of their outlines (150,000 rectangles take it over 20 s), so both are counted in the
// text before it is drawn or read; the biggest shipped picture has 27 elements and
// about 1,400 numbers.
struct SvgLimits {
  static constexpr size_t kElements = 5000;
  static constexpr size_t kNumbers = 50000;
  // Coordinates and sizes in document units, well inside what a float holds.
  static constexpr double kCoordinate = 1e6;
};
// Why the text holds more than SvgLimits allow, or empty. One pass over the text: every
// tag counts as an element, every run of digits as a number.
std::string svgWorkProblem(std::string_view text);

// The numbers of a list such as "0 0 10 20" or "1,2 3,4"; false on anything else.
bool parseNumbers(const std::string& text, std::vector<double>& out);

}  // namespace playroom::svg
