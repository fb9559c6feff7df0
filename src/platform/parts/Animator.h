// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named boolean parameters; a pose picture may be shown while a parameter is true.
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace playroom {

class Animator : public ComponentBase<Animator> {
 public:
  static constexpr const char* kPartName = "animator";
  void setBool(const std::string& name, bool v) { bools_[name] = v; }
  bool getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  const std::map<std::string, bool>& bools() const { return bools_; }
  void fields(FieldVisitor& v) override;
  // Sprite image shown while the named parameter is true (else the sprite's own).
  std::map<std::string, std::string> poses;

 private:
  std::map<std::string, bool> bools_;
};

}  // namespace playroom
