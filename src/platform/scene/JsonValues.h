// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading typed values out of scene JSON. Every reader throws SceneError with the file
// and the JSON path, so a wrong type in hand-edited data names the exact spot.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/PlainText.h"
#include "platform/scene/SceneError.h"

namespace playroom {

// Limits on what one data file may hold; each is a clear error instead of a stack
// overflow or gigabytes of memory further on.
struct JsonLimits {
  static constexpr int kNesting = 128;          // arrays and objects inside each other
  static constexpr size_t kTextBytes = 4096;    // one text (a label, a word list line)
};

// Parses JSON text. Numbers are read the same whatever the C locale is, nesting deeper
// than JsonLimits::kNesting and texts longer than kTextBytes are refused. Throws
// SceneError(shownName, "", reason), the reason cut to a readable length.
nlohmann::json parseJsonText(const std::string& text, const std::string& shownName);

// A short form of a value for an error line: a long text or list is cut with "...".
std::string shown(const nlohmann::json& j);

struct JsonSpot {
  const std::string& file;
  std::string path;  // e.g. objects[2].children[0].sprite.color
  [[noreturn]] void fail(const std::string& reason) const { throw SceneError(file, path, reason); }
  // Keys are shown cut short: a path is for the message only.
  JsonSpot at(const std::string& key) const {
    std::string k = excerpt(key);
    return {file, path.empty() ? k : path + "." + k};
  }
  JsonSpot at(size_t i) const { return {file, path + "[" + std::to_string(i) + "]"}; }
};

void readJson(const nlohmann::json& j, const JsonSpot& s, int& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, float& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, bool& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, std::string& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, Vec2& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, Vec3& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, Color& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, std::vector<std::string>& out);
void readJson(const nlohmann::json& j, const JsonSpot& s, std::vector<Color>& out);

// An object's keys, read one by one; finish() rejects the keys nobody asked for, so a
// misspelt field is an error rather than silently ignored.
class JsonObjectReader {
 public:
  JsonObjectReader(const nlohmann::json& j, JsonSpot spot);
  template <class T>
  bool opt(const char* key, T& out) {
    used_.push_back(key);
    auto it = j_.find(key);
    if (it == j_.end()) return false;
    readJson(*it, spot_.at(key), out);
    return true;
  }
  const nlohmann::json* raw(const char* key);  // marks the key used
  void finish() const;
  const JsonSpot& spot() const { return spot_; }

 private:
  const nlohmann::json& j_;
  JsonSpot spot_;
  std::vector<std::string> used_;
};

}  // namespace playroom
