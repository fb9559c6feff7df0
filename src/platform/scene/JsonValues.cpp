// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene/JsonValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale.h>

#include "platform/base/PlainText.h"

namespace playroom {

using nlohmann::json;

namespace {
// Builds the document through nlohmann's own builder, with three changes: numbers
// with a fraction or exponent are read again from their text by std::from_chars, so
// that their value never depends on a locale, and nesting and text length are bounded.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(json& root) : dom_(root, true) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t, const json::string_t& token) {
    // The token holds the lexer's locale decimal point in place of '.'; any byte that is
    // not a digit, sign or exponent mark is that point.
    std::string t = token;
    for (char& c : t)
      if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')) c = '.';
    std::optional<double> v = parseDecimal(t);
    if (!v) throw std::runtime_error("number out of range: " + excerpt(t));
    return dom_.number_float(*v, token);
  }
  bool string(json::string_t& v) {
    checkText(v);
    return dom_.string(v);
  }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) {
    deeper();
    return dom_.start_object(n);
  }
  bool key(json::string_t& k) {
    checkText(k);
    return dom_.key(k);
  }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) {
    deeper();
    return dom_.start_array(n);
  }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t pos, const std::string& token, const nlohmann::detail::exception& ex) {
    return dom_.parse_error(pos, token, ex);
  }

 private:
  void deeper() {
    if (++depth_ > JsonLimits::kNesting)
      throw std::runtime_error("nested deeper than " + std::to_string(JsonLimits::kNesting) + " levels");
  }
  static void checkText(const std::string& v) {
    if (v.size() > JsonLimits::kTextBytes)
      throw std::runtime_error("a text of " + std::to_string(v.size()) + " bytes, at most " +
                               std::to_string(JsonLimits::kTextBytes) + ": \"" + excerpt(v, 40) + "\"");
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int depth_ = 0;
};

// Appends j to out until out is about max bytes long; nesting is bounded by the parser.
void appendShort(const json& j, std::string& out, size_t max) {
  if (out.size() > max) return;
  if (j.is_string()) {
    out += '"' + excerpt(j.get_ref<const std::string&>(), max - std::min(max, out.size())) + '"';
  } else if (j.is_array()) {
    out += '[';
    bool first = true;
    for (const json& e : j) {
      if (out.size() > max) {
        out += ", ...";
        break;
      }
      if (!first) out += ", ";
      first = false;
      appendShort(e, out, max);
    }
    out += ']';
  } else if (j.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (out.size() > max) {
        out += ", ...";
        break;
      }
      if (!first) out += ", ";
      first = false;
      out += '"' + excerpt(it.key(), max - std::min(max, out.size())) + "\": ";
      appendShort(*it, out, max);
    }
    out += '}';
  } else {
    out += j.dump();
  }
}
}  // namespace

namespace {
// The C locale for this thread while it parses: the lexer reads the decimal point from
// the locale and strtod reads it again, so a switch of the process's locale by another
// thread in between would cut numbers short. A thread's own locale is not switched.
class CLocaleHere {
 public:
  CLocaleHere() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    if (c) previous_ = uselocale(c);
  }
  ~CLocaleHere() {
    if (previous_) uselocale(previous_);
  }
  CLocaleHere(const CLocaleHere&) = delete;
  CLocaleHere& operator=(const CLocaleHere&) = delete;

 private:
  locale_t previous_ = nullptr;
};
}  // namespace

json parseJsonText(const std::string& text, const std::string& shownName) {
  json root;
  BoundedBuilder builder(root);
  CLocaleHere cLocale;
  try {
    json::sax_parse(text, &builder);
  } catch (const json::exception& e) {
    // Syntax errors, and numbers too big for any type (1e400).
    throw SceneError(shownName, "", "malformed JSON: " + excerpt(e.what(), 200));
  } catch (const std::runtime_error& e) {
    throw SceneError(shownName, "", e.what());
  }
  return root;
}

std::string shown(const json& j) {
  constexpr size_t kMax = 80;
  std::string out;
  appendShort(j, out, kMax);
  if (out.size() > kMax + 8) out = excerpt(out, kMax);
  return out;
}

void readJson(const json& j, const JsonSpot& s, int& out) {
  if (!j.is_number()) s.fail("expected a whole number, got " + shown(j));
  double d = j.is_number_unsigned() ? static_cast<double>(j.get<uint64_t>())
             : j.is_number_integer() ? static_cast<double>(j.get<int64_t>())
                                     : j.get<double>();
  if (std::floor(d) != d) s.fail("expected a whole number, got " + shown(j));
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) s.fail("number out of range: " + shown(j));
  out = static_cast<int>(d);
}

void readJson(const json& j, const JsonSpot& s, float& out) {
  if (!j.is_number()) s.fail("expected a number, got " + shown(j));
  double d = j.get<double>();
  // Converting a double beyond the float range is undefined: refuse it instead.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) s.fail("number out of range: " + shown(j));
  out = static_cast<float>(d);
}

void readJson(const json& j, const JsonSpot& s, bool& out) {
  if (!j.is_boolean()) s.fail("expected true or false, got " + shown(j));
  out = j.get<bool>();
}

void readJson(const json& j, const JsonSpot& s, std::string& out) {
  if (!j.is_string()) s.fail("expected a text, got " + shown(j));
  out = j.get<std::string>();
}

namespace {
std::vector<float> numbers(const json& j, const JsonSpot& s, size_t lo, size_t hi, const char* what) {
  if (!j.is_array() || j.size() < lo || j.size() > hi) s.fail(std::string("expected ") + what + ", got " + shown(j));
  std::vector<float> v;
  for (size_t i = 0; i < j.size(); ++i) {
    float f = 0;
    readJson(j[i], s.at(i), f);
    v.push_back(f);
  }
  return v;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

void readJson(const json& j, const JsonSpot& s, Vec2& out) {
  auto v = numbers(j, s, 2, 2, "[x, y]");
  out = {v[0], v[1]};
}

void readJson(const json& j, const JsonSpot& s, Vec3& out) {
  auto v = numbers(j, s, 2, 3, "[x, y] or [x, y, z]");
  out = {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
}

void readJson(const json& j, const JsonSpot& s, Color& out) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa", as art tools write them.
    std::string h = j.get<std::string>();
    if ((h.size() != 7 && h.size() != 9) || h[0] != '#') s.fail("expected a color \"#rrggbb\" or [r, g, b, a], got " + shown(j));
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < h.size(); ++i) {
      int hi = hexDigit(h[1 + i * 2]), lo = hexDigit(h[2 + i * 2]);
      if (hi < 0 || lo < 0) s.fail("expected hexadecimal digits in " + shown(j));
      c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  auto v = numbers(j, s, 3, 4, "a color [r, g, b] or [r, g, b, a] or \"#rrggbb\"");
  for (float x : v)
    if (x < 0 || x > 1) s.fail("color parts go from 0 to 1, got " + shown(j));
  out = {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
}

void readJson(const json& j, const JsonSpot& s, std::vector<std::string>& out) {
  if (!j.is_array()) s.fail("expected a list of texts, got " + shown(j));
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    std::string t;
    readJson(j[i], s.at(i), t);
    out.push_back(std::move(t));
  }
}

void readJson(const json& j, const JsonSpot& s, std::vector<Color>& out) {
  if (!j.is_array()) s.fail("expected a list of colors, got " + shown(j));
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    Color c;
    readJson(j[i], s.at(i), c);
    out.push_back(c);
  }
}

JsonObjectReader::JsonObjectReader(const json& j, JsonSpot spot) : j_(j), spot_(std::move(spot)) {
  if (!j_.is_object()) spot_.fail("expected an object {...}, got " + shown(j_));
}

const json* JsonObjectReader::raw(const char* key) {
  used_.push_back(key);
  auto it = j_.find(key);
  return it == j_.end() ? nullptr : &*it;
}

void JsonObjectReader::finish() const {
  for (auto it = j_.begin(); it != j_.end(); ++it)
    if (std::find(used_.begin(), used_.end(), it.key()) == used_.end()) spot_.at(it.key()).fail("unknown field");
}

}  // namespace playroom
