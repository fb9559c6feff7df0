// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills a script's or a part's fields from its JSON settings, through the part's own
// field listing. Runs once every object of the scene exists, so that references (object
// paths, "Path#part[N]") may point anywhere in the file. Every fault names the file and
// the JSON path of the value; finish() rejects keys the listing does not know.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/scene/JsonValues.h"

namespace playroom {
namespace svg {
struct SvgRegion;
}

class Assets;
class Scene;
struct RegionMemo;

class FieldReader final : public FieldVisitor {
 public:
  // The memo is shared by every reader of one load (see RegionMemo).
  FieldReader(const nlohmann::json& j, JsonSpot spot, const Scene& scene, const Assets& assets, RegionMemo& memo);

  void value(const char* n, int& v) override { read(n, v); }
  void value(const char* n, float& v) override { read(n, v); }
  void value(const char* n, bool& v) override { read(n, v); }
  void value(const char* n, std::string& v) override { read(n, v); }
  void value(const char* n, Vec2& v) override { read(n, v); }
  void value(const char* n, Vec3& v) override { read(n, v); }
  void value(const char* n, Color& v) override { read(n, v); }
  void value(const char* n, std::vector<std::string>& v) override { read(n, v); }
  void value(const char* n, std::vector<Color>& v) override { read(n, v); }
  void reference(const char* n, RefSlot& slot) override;
  void referenceList(const char* n, RefListSlot& slot) override;
  void recordList(const char* n, RecordListSlot& slot) override;
  void namedValues(const char* n, NamedValuesSlot& slot) override;
  void choice(const char* n, int& v, std::initializer_list<const char*> words) override;
  void convexPieces(const char* outlineName, const char* listName, std::vector<std::vector<Vec2>>& pieces) override;
  void regionPieces(const char* n, const GameObject& o, std::vector<std::vector<Vec2>>& pieces) override;
  void asset(const char* n, std::string& v, AssetKind kind) override;
  void check(const char* n, bool ok, const std::string& why) override;

  void finish() const;

 private:
  struct Target {
    GameObject* object;
    size_t index;
  };
  template <class T>
  void read(const char* n, T& v) {
    if (const nlohmann::json* j = find(n)) readJson(*j, spot_.at(n), v);
  }
  const nlohmann::json* find(const char* n);
  GameObject& at(const std::string& path, const JsonSpot& s) const;
  Target target(const std::string& text, const char* partName, const JsonSpot& s) const;
  void checkAsset(const std::string& relative, const JsonSpot& s, bool sound) const;
  const svg::SvgRegion& loadRegion(const std::string& name, const JsonSpot& s) const;

  const nlohmann::json& j_;
  JsonSpot spot_;
  const Scene& scene_;
  const Assets& assets_;
  RegionMemo& memo_;
  std::vector<std::string> seen_;
};

}  // namespace playroom
