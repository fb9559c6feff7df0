// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vector/SvgDocument.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/base/PlainText.h"

namespace playroom::svg {

const std::string* SvgElement::attribute(const std::string& key) const {
  auto it = attributes.find(key);
  return it == attributes.end() ? nullptr : &it->second;
}

// Commas and blanks are skipped alike, so "1,2 3,4" appends 1, 2, 3 and 4. Text without numbers
// succeeds and adds nothing. On failure the numbers read so far stay in out, so callers must not
// use it then.
bool parseNumbers(const std::string& text, std::vector<double>& out) {
  const char* p = text.c_str();
  while (*p) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    if (!*p) break;
    size_t used = 0;
    auto v = parseDecimalPrefix(p, &used);
    if (!v) return false;
    out.push_back(*v);
    p += used;
  }
  return true;
}

// Counts from the raw text without parsing it. Tags inside comments and digits inside names or
// colours therefore count too. A "<" counts only before a letter, which leaves out closing tags
// and declarations, and in "12.5" only the 1 starts a number.
std::string svgWorkProblem(std::string_view text) {
  size_t elements = 0, numbers = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool digit = c >= '0' && c <= '9';
    if (c == '<' && i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 1]))) ++elements;
    else if (digit && (i == 0 || !((text[i - 1] >= '0' && text[i - 1] <= '9') || text[i - 1] == '.'))) ++numbers;
  }
  if (elements > SvgLimits::kElements)
    return "too much to draw: " + std::to_string(elements) + " elements, at most " + std::to_string(SvgLimits::kElements);
  if (numbers > SvgLimits::kNumbers)
    return "too much to draw: " + std::to_string(numbers) + " numbers, at most " + std::to_string(SvgLimits::kNumbers);
  return {};
}

namespace {

bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.'; }

// A length such as "200", "200px" or "200.5"; units other than px are not supported.
std::optional<double> length(const std::string* s) {
  if (!s) return std::nullopt;
  size_t used = 0;
  auto v = parseDecimalPrefix(*s, &used);
  if (!v) return std::nullopt;
  std::string unit = s->substr(used);
  // Any other unit gives no value, so a width of "100%" is refused rather than read as 100.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

}  // namespace

std::optional<SvgDocument> SvgDocument::parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<SvgDocument> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Comes before the loop below, so text over the limits is refused before any element is built.
  if (std::string why = svgWorkProblem(text); !why.empty()) return fail(why);
  SvgDocument doc;
  std::vector<bool> open;  // for each open element: whether it or one above is transformed
  bool root = false;
  size_t i = 0;
  while ((i = text.find('<', i)) != std::string::npos) {
    // Has to come before the "<!" case below: that one stops at the first ">", which a comment may
    // contain, as in "<!-- a > b -->".
    if (text.compare(i, 4, "<!--") == 0) {
      size_t e = text.find("-->", i);
      if (e == std::string::npos) return fail("a comment is not closed");
      i = e + 3;
      continue;
    }
    if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
      size_t e = text.find('>', i);
      if (e == std::string::npos) return fail("a declaration is not closed");
      i = e + 1;
      continue;
    }
    if (text.compare(i, 2, "</") == 0) {
      size_t e = text.find('>', i);
      if (e == std::string::npos) return fail("a closing tag is not closed");
      // The closing name is not compared with the opening one; a closing tag simply ends the
      // innermost open element, and a surplus one is ignored.
      if (!open.empty()) open.pop_back();
      i = e + 1;
      continue;
    }
    SvgElement el;
    size_t p = i + 1;
    while (p < text.size() && nameChar(text[p])) el.name += text[p++];
    if (el.name.empty()) return fail("a tag without a name");
    bool selfClosing = false;
    // Attributes are read one by one up to the tag's own end. Searching for the next ">" would not
    // do, since a quoted value may contain one.
    for (;;) {
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= text.size()) return fail("the tag <" + el.name + "> is not closed");
      if (text[p] == '>') {
        ++p;
        break;
      }
      if (text.compare(p, 2, "/>") == 0) {
        p += 2;
        selfClosing = true;
        break;
      }
      std::string key;
      while (p < text.size() && nameChar(text[p])) key += text[p++];
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (key.empty() || p >= text.size() || text[p] != '=') return fail("a malformed attribute in <" + el.name + ">");
      ++p;
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= text.size() || (text[p] != '"' && text[p] != '\'')) return fail("an attribute value without quotes in <" + el.name + ">");
      char quote = text[p++];
      size_t e = text.find(quote, p);
      if (e == std::string::npos) return fail("an attribute value is not closed in <" + el.name + ">");
      // When a key is repeated within a tag, the later value replaces the earlier.
      el.attributes[key] = text.substr(p, e - p);
      p = e + 1;
    }
    // The flag is inherited through the stack: in <svg><g transform="..."><rect/></g><rect/></svg>
    // the first rect gets true from g, and the second gets false because </g> has popped it. The
    // attribute's presence is enough, whatever its value.
    el.underTransform = (!open.empty() && open.back()) || el.attribute("transform");
    // Only the first element defines the box. An svg element further down is stored like any
    // other.
    if (!root) {
      if (el.name != "svg") return fail("the document does not start with <svg>");
      root = true;
      std::vector<double> vb;
      if (const std::string* v = el.attribute("viewBox")) {
        if (!parseNumbers(*v, vb) || vb.size() != 4) return fail("viewBox needs four numbers");
        doc.box_ = {vb[0], vb[1], vb[2], vb[3]};
      } else {
        auto w = length(el.attribute("width")), h = length(el.attribute("height"));
        if (!w || !h) return fail("<svg> needs a viewBox, or width and height in px");
        doc.box_ = {0, 0, *w, *h};
      }
      // Written as a negated comparison so that a NaN size would be refused along with zero and
      // negative ones.
      if (!(doc.box_.w > 0) || !(doc.box_.h > 0)) return fail("the document's box has no area");
      auto far = [](double v) { return std::fabs(v) > SvgLimits::kCoordinate; };
      if (far(doc.box_.x) || far(doc.box_.y) || far(doc.box_.w) || far(doc.box_.h))
        return fail("the document's box must lie within " + formatDecimal(SvgLimits::kCoordinate) + " units of 0");
    }
    // A self-closing tag has no closing tag to pop it, so pushing it would shift the inherited
    // flag of everything after it.
    if (!selfClosing) open.push_back(el.underTransform);
    doc.elements_.push_back(std::move(el));
    i = p;
  }
  if (!root) return fail("no <svg> element");
  return doc;
}

// With duplicate ids the first in document order wins. The pointer refers into elements_, so it is
// valid only as long as this document is.
const SvgElement* SvgDocument::find(const std::string& id) const {
  for (const SvgElement& e : elements_)
    if (const std::string* v = e.attribute("id"); v && *v == id) return &e;
  return nullptr;
}

}  // namespace playroom::svg
