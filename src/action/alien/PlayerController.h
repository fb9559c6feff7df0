// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child with the toy zapper: shoots (flash on, animator parameter "P_Shoot", whose
// pose picture the scene data may give) for one frame at a time, then stands idle again.
#include "platform/parts/Animator.h"
#include "platform/core/Behaviour.h"

namespace playroom {

class PlayerController : public SingletonScript<PlayerController> {
 public:
  PLAYROOM_SCRIPT(PlayerController);
  static constexpr const char* kShootParameter = "P_Shoot";

  Animator* myAnimator = nullptr;  // the animator on this object, looked up at start
  GameObject* gunFlash = nullptr;

  void fields(FieldVisitor& f) override;
  void start() override;

  void PlayerShoot();
  void PlayerIdle();
  Routine PlayerShoot_Idle();
};

}  // namespace playroom
