// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A burst of particles from the object's world position. Particles are cosmetic: they
// draw from their own random generator so that they never change a game's draws.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/base/Math.h"
#include "platform/parts/Picture.h"

namespace playroom {

struct Particle {
  Vec2 pos, vel;
  float age = 0, life = 1, size = 0.3f, spin = 0, angle = 0;
  Color color;
};

class ParticleEffect : public ComponentBase<ParticleEffect> {
 public:
  static constexpr const char* kPartName = "particles";
  int count = 40;
  float speedMin = 2, speedMax = 6;
  float lifetime = 1.5f;
  float size = 0.35f;
  float gravity = -6;
  std::string shape = "shape:star";
  std::vector<Color> colors{{1, 0.3f, 0.3f, 1}, {1, 0.8f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}};

  void play();
  void fields(FieldVisitor& v) override;
  // Advances live particles; called by the runtime once per frame.
  void simulate(float dt);
  const std::vector<Particle>& live() const { return live_; }
  bool playing() const { return !live_.empty(); }

 private:
  std::vector<Particle> live_;
  uint32_t rng_ = 0x9e3779b9u;
  float rand01();
};

}  // namespace playroom
