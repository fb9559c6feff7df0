// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer material: texture offsets by property name (a scrolling background uses
// "_MainTex"). The sprite on the same object draws its picture shifted by the main
// texture's offset, wrapping around, however large the offset grows.
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/base/Math.h"

namespace playroom {

// The property the renderer draws: the main texture's offset, in texture widths and
// heights (x to the right, y up, as texture coordinates run).
inline constexpr const char* kMainTexture = "_MainTex";

class Material : public ComponentBase<Material> {
 public:
  static constexpr const char* kPartName = "material";
  Vec2 getTextureOffset(const std::string& prop) const {
    auto it = offsets_.find(prop);
    return it == offsets_.end() ? Vec2{} : it->second;
  }
  void fields(FieldVisitor& v) override;
  void setTextureOffset(const std::string& prop, Vec2 v) { offsets_[prop] = v; }

 private:
  std::map<std::string, Vec2> offsets_;
};

}  // namespace playroom
