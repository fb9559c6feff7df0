// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A background whose texture scrolls with its position: its material's "_MainTex"
// offset x is the object's world x divided by `speed`, so a background that rides with
// the camera drifts slower than the track (speed must not be 0; the texture repeats).
#include "platform/core/Behaviour.h"
#include "platform/parts/Material.h"

namespace playroom {

class BG_Looper : public SingletonScript<BG_Looper> {
 public:
  PLAYROOM_SCRIPT(BG_Looper);
  static constexpr const char* kTexture = "_MainTex";

  float speed = 0;
  Vec2 offset;  // the texture offset last set; y keeps what the material had at start
  Material* material = nullptr;

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;
};

}  // namespace playroom
