// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An illustrated background drawn by the renderer from data: a sky gradient, a sun,
// soft clouds and rolling hills. It fills the whole game frame behind everything.
#include <vector>

#include "platform/core/Component.h"
#include "platform/base/Math.h"

namespace playroom {

struct Hill {
  Color color{0.4f, 0.75f, 0.35f, 1};
  float baseY = -3;      // UI units, frame center is 0
  float amplitude = 0.6f;
  float wavelength = 9;
  float phase = 0;
  void fields(FieldVisitor& v);
};

struct Cloud {
  Vec2 pos;
  float scale = 1;
  void fields(FieldVisitor& v);
};

class Backdrop : public ComponentBase<Backdrop> {
 public:
  static constexpr const char* kPartName = "backdrop";
  Color skyTop{0.45f, 0.75f, 1, 1};
  Color skyBottom{0.8f, 0.93f, 1, 1};
  bool sun = true;
  Vec2 sunPos{6, 3.6f};
  float sunRadius = 1;
  Color sunColor{1, 0.85f, 0.2f, 1};
  std::vector<Cloud> clouds;
  std::vector<Hill> hills;

  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
