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

// The numbers of a list such as "0 0 10 20" or "1,2 3,4"; false on anything else.
bool parseNumbers(const std::string& text, std::vector<double>& out);

}  // namespace playroom::svg
