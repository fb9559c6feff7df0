// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Profile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace playroom {

using nlohmann::json;

// Holds settings and progress in memory and converts both to and from JSON. Reading goes through
// small checkers that throw with the JSON path of the fault, so a caller gets a complete value or
// none; absent or null members keep their defaults, except the version, which is required. The
// Profile methods update the values and raise a changed flag for settings or progress, and
// saveChanges() passes each flagged part to the store's virtual save method.
int Progress::stars(int scene) const {
  auto it = games.find(scene);
  return it == games.end() ? 0 : std::min(it->second.finished, kMaxStars);
}

namespace {
[[noreturn]] void wrong(const std::string& path, const char* what) {
  throw std::runtime_error(path + ": " + what);
}

// A missing key and an explicit null look the same to the callers. The static null keeps the
// returned reference valid; otherwise it points into j and lives no longer than that.
const json& member(const json& j, const char* key) {
  static const json none;
  auto it = j.find(key);
  return it == j.end() ? none : *it;
}

void checkVersion(const json& j, int version) {
  if (!j.is_object()) wrong("the file", "expected a JSON object");
  const json& v = member(j, "version");
  if (!v.is_number_integer()) wrong("version", "expected a whole number");
  if (v.get<long long>() != version) wrong("version", ("expected " + std::to_string(version) + ", got " + v.dump()).c_str());
}

void readBool(const json& j, const char* key, bool& out) {
  const json& v = member(j, key);
  if (v.is_null()) return;
  if (!v.is_boolean()) wrong(key, "expected true or false");
  out = v.get<bool>();
}

float unitNumber(const json& v, const std::string& path) {
  if (!v.is_number()) wrong(path, "expected a number from 0 to 1");
  double d = v.get<double>();
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(d >= 0 && d <= 1)) wrong(path, "expected a number from 0 to 1");
  return static_cast<float>(d);
}

int wholeNumber(const json& v, const std::string& path) {
  if (!v.is_number_integer()) wrong(path, "expected a whole number");
  long long n = v.get<long long>();
  // Checked while still a long long, so the cast to int below cannot lose anything.
  if (n < 0 || n > 1000000000) wrong(path, "expected a whole number from 0 to 1000000000");
  return static_cast<int>(n);
}

// A float as the fewest decimal digits that read back to it, so that the files read well
// (0.9, not 0.8999999761581421) and a color comes back exactly.
double readable(float v) {
  char buf[32];
  // Nine significant digits are enough to tell any two floats apart, so the loop ends with an
  // exact match at the latest there. For 0.9f the first try, "0.9", already reads back equal.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return std::strtod(buf, nullptr);
}

json colorJson(Color c) { return {readable(c.r), readable(c.g), readable(c.b), readable(c.a)}; }
}  // namespace

json toJson(const Settings& s) {
  return {{"version", Settings::kVersion}, {"volume", readable(s.volume)}, {"muted", s.muted},
          {"adsShown", s.adsShown},        {"childLock", s.childLock}};
}

json toJson(const Progress& p) {
  // Starts as an object so that a profile without games writes {} and not null.
  json games = json::object();
  for (const auto& [scene, r] : p.games) {
    json g{{"finished", r.finished}};
    // Left out when there is no best result, which reads back as an empty optional and not as a
    // score of 0.
    if (r.best) g["best"] = *r.best;
    games[std::to_string(scene)] = g;
  }
  json pictures = json::object();
  for (const auto& [picture, regions] : p.pictures) {
    json rj = json::object();
    for (const auto& [region, c] : regions) rj[region] = colorJson(c);
    pictures[picture] = rj;
  }
  return {{"version", Progress::kVersion}, {"games", games}, {"pictures", pictures}};
}

Settings settingsFromJson(const json& j) {
  checkVersion(j, Settings::kVersion);
  Settings s;
  if (const json& v = member(j, "volume"); !v.is_null()) s.volume = unitNumber(v, "volume");
  readBool(j, "muted", s.muted);
  readBool(j, "adsShown", s.adsShown);
  readBool(j, "childLock", s.childLock);
  return s;
}

Progress progressFromJson(const json& j) {
  checkVersion(j, Progress::kVersion);
  Progress p;
  const json& games = member(j, "games");
  if (!games.is_null() && !games.is_object()) wrong("games", "expected an object");
  if (games.is_object()) {
    for (const auto& [key, g] : games.items()) {
      std::string path = "games." + key;
      // One or two digits only, so std::stoi below can neither fail nor overflow. "7" and "07"
      // both pass and name the same game; the one read later replaces the other.
      if (key.empty() || key.size() > 2 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        wrong(path, "expected a scene number");
      if (!g.is_object()) wrong(path, "expected an object");
      GameRecord r;
      if (const json& f = member(g, "finished"); !f.is_null()) r.finished = wholeNumber(f, path + ".finished");
      if (const json& b = member(g, "best"); !b.is_null()) r.best = wholeNumber(b, path + ".best");
      p.games[std::stoi(key)] = r;
    }
  }
  const json& pictures = member(j, "pictures");
  if (!pictures.is_null() && !pictures.is_object()) wrong("pictures", "expected an object");
  if (pictures.is_object()) {
    for (const auto& [picture, regions] : pictures.items()) {
      std::string path = "pictures." + picture;
      if (!regions.is_object()) wrong(path, "expected an object");
      // The entry is made before its regions are read, so a picture with no regions is kept as an
      // empty one.
      auto& out = p.pictures[picture];
      for (const auto& [region, c] : regions.items()) {
        std::string cp = path + "." + region;
        if (!c.is_array() || c.size() != 4) wrong(cp, "expected a color [r, g, b, a]");
        out[region] = Color{unitNumber(c[0], cp), unitNumber(c[1], cp), unitNumber(c[2], cp), unitNumber(c[3], cp)};
      }
    }
  }
  return p;
}

void Profile::changeSettings(const Settings& s) {
  // Equal settings raise no flag, so setting the same values again causes no write.
  if (s == settings_) return;
  settings_ = s;
  settingsChanged_ = true;
}

void Profile::gameFinished(int scene, std::optional<int> result) {
  // The first finish of a scene creates its record, with a count of 0 and no best result.
  GameRecord& r = progress_.games[scene];
  ++r.finished;
  // Only a strictly higher result replaces the best: after 5, another 5 changes nothing and 7
  // does. A game without a result still counts as finished.
  if (result && (!r.best || *result > *r.best)) r.best = result;
  progressChanged_ = true;
}

void Profile::paintRegion(const std::string& picture, const std::string& region, Color c) {
  auto& regions = progress_.pictures[picture];
  auto it = regions.find(region);
  // Painting a region in the color it already has causes no save. This return needs an existing
  // region, so it leaves no empty picture behind from the lookup above.
  if (it != regions.end() && it->second == c) return;
  regions[region] = c;
  progressChanged_ = true;
}

void Profile::clearPicture(const std::string& picture) {
  if (progress_.pictures.erase(picture) > 0) progressChanged_ = true;
}

void Profile::clearProgress() {
  if (progress_ == Progress{}) return;
  progress_ = {};
  progressChanged_ = true;
}

void Profile::saveChanges() {
  if (settingsChanged_) {
    // Lowered before the store is called, so a settings change made during the save raises it
    // again and is written by the next call.
    settingsChanged_ = false;
    saveSettings();
  }
  if (progressChanged_) {
    progressChanged_ = false;
    saveProgress();
  }
}

}  // namespace playroom
