#include "platform/scene/JsonValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace playroom {

using nlohmann::json;

void readJson(const json& j, const JsonSpot& s, int& out) {
  if (!j.is_number()) s.fail("expected a whole number, got " + j.dump());
  double d = j.is_number_unsigned() ? static_cast<double>(j.get<uint64_t>())
             : j.is_number_integer() ? static_cast<double>(j.get<int64_t>())
                                     : j.get<double>();
  if (std::floor(d) != d) s.fail("expected a whole number, got " + j.dump());
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) s.fail("number out of range: " + j.dump());
  out = static_cast<int>(d);
}

void readJson(const json& j, const JsonSpot& s, float& out) {
  if (!j.is_number()) s.fail("expected a number, got " + j.dump());
  double d = j.get<double>();
  // Converting a double beyond the float range is undefined: refuse it instead.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) s.fail("number out of range: " + j.dump());
  out = static_cast<float>(d);
}

void readJson(const json& j, const JsonSpot& s, bool& out) {
  if (!j.is_boolean()) s.fail("expected true or false, got " + j.dump());
  out = j.get<bool>();
}

void readJson(const json& j, const JsonSpot& s, std::string& out) {
  if (!j.is_string()) s.fail("expected a text, got " + j.dump());
  out = j.get<std::string>();
}

namespace {
std::vector<float> numbers(const json& j, const JsonSpot& s, size_t lo, size_t hi, const char* what) {
  if (!j.is_array() || j.size() < lo || j.size() > hi) s.fail(std::string("expected ") + what + ", got " + j.dump());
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
    if ((h.size() != 7 && h.size() != 9) || h[0] != '#') s.fail("expected a color \"#rrggbb\" or [r, g, b, a], got " + j.dump());
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < h.size(); ++i) {
      int hi = hexDigit(h[1 + i * 2]), lo = hexDigit(h[2 + i * 2]);
      if (hi < 0 || lo < 0) s.fail("expected hexadecimal digits in " + j.dump());
      c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  auto v = numbers(j, s, 3, 4, "a color [r, g, b] or [r, g, b, a] or \"#rrggbb\"");
  for (float x : v)
    if (x < 0 || x > 1) s.fail("color parts go from 0 to 1, got " + j.dump());
  out = {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
}

void readJson(const json& j, const JsonSpot& s, std::vector<std::string>& out) {
  if (!j.is_array()) s.fail("expected a list of texts, got " + j.dump());
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    std::string t;
    readJson(j[i], s.at(i), t);
    out.push_back(std::move(t));
  }
}

void readJson(const json& j, const JsonSpot& s, std::vector<Color>& out) {
  if (!j.is_array()) s.fail("expected a list of colors, got " + j.dump());
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    Color c;
    readJson(j[i], s.at(i), c);
    out.push_back(c);
  }
}

JsonObjectReader::JsonObjectReader(const json& j, JsonSpot spot) : j_(j), spot_(std::move(spot)) {
  if (!j_.is_object()) spot_.fail("expected an object {...}, got " + j_.dump());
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
