// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/PlainText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace playroom {

std::optional<double> parseDecimal(std::string_view t) {
  if (t.empty()) return std::nullopt;
  if (t.front() == '+') t.remove_prefix(1);  // from_chars takes no plus sign
  double v = 0;
#ifdef __EMSCRIPTEN__
  // The browser's C++ library has no floating from_chars; its C library's strtod knows no
  // locale but the C one. Only the characters from_chars takes reach it, so that hex,
  // spaces and words are refused alike.
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
  std::string text(t);
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
#else
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
#endif
  return v;
}

std::optional<double> parseDecimalPrefix(std::string_view t, size_t* length) {
  // The longest run that can spell a number; the full reader then takes the longest
  // prefix of it that is one (from_chars stops where the number stops).
  size_t n = 0;
  if (n < t.size() && (t[n] == '+' || t[n] == '-')) ++n;
  bool digits = false;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n, digits = true;
  if (n < t.size() && t[n] == '.') {
    ++n;
    while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n, digits = true;
  }
  if (!digits) return std::nullopt;
  if (n < t.size() && (t[n] == 'e' || t[n] == 'E')) {
    size_t e = n + 1;
    if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
    size_t first = e;
    while (e < t.size() && t[e] >= '0' && t[e] <= '9') ++e;
    if (e > first) n = e;  // "2em": the number is 2, "e" starts what follows
  }
  auto v = parseDecimal(t.substr(0, n));
  if (v && length) *length = n;
  return v;
}

std::string formatDecimal(double v) {
  char buf[32];
#ifdef __EMSCRIPTEN__
  // The browser's C library knows no locale but the C one, so printf writes a point.
  int n = std::snprintf(buf, sizeof buf, "%.6g", v);
  return std::string(buf, static_cast<size_t>(n > 0 ? n : 0));
#else
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
#endif
}

std::optional<uint64_t> parseDigits(std::string_view t) {
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

std::string asciiLower(std::string_view t) {
  std::string out(t);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {
// The length of the UTF-8 character starting at s[i], or 0 when it is not one.
size_t utf8Length(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
  return n;
}
}  // namespace

std::string excerpt(std::string_view t, size_t maxBytes) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  size_t i = 0;
  while (i < t.size()) {
    if (out.size() >= maxBytes) {
      out += "...";
      break;
    }
    auto b = static_cast<unsigned char>(t[i]);
    size_t n = utf8Length(t, i);
    if (n == 0 || b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += hex[b >> 4];
      out += hex[b & 0xF];
      ++i;
    } else {
      out.append(t.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace playroom
