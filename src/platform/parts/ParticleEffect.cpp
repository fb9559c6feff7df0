// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/ParticleEffect.h"

#include "platform/core/Fields.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace playroom {

// Spawns bursts of particles and moves them until their age reaches their life. play() appends to
// the live list, so bursts can overlap, and simulate() advances and prunes it. The generator's
// state must never be zero, or it would yield only zeros.
float ParticleEffect::rand01() {
  // xorshift32: cheap, and apart from the game's generator.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the low 24 bits, which a float holds exactly; both 0 and 1 can come out.
  return static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0xffffff);
}

void ParticleEffect::play() {
  gameObject().scene().engine().recordParticles(gameObject().path());
  Vec3 p = gameObject().position();
  // A negative count is clamped first, as the cast would turn it into a huge size.
  live_.reserve(live_.size() + static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    float angle = rand01() * 6.2831853f;
    float speed = speedMin + (speedMax - speedMin) * rand01();
    Particle q;
    q.pos = {p.x, p.y};
    q.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Lives vary from 70% to 100% of lifetime: 1.05 to 1.5 seconds for 1.5.
    q.life = lifetime * (0.7f + 0.3f * rand01());
    q.size = size * (0.6f + 0.8f * rand01());
    q.spin = (rand01() - 0.5f) * 540;
    // Rounds to the nearest index: with three colors, 0.5 to 2.5 truncates to 0, 1 or 2, so the
    // end colors come up half as often as the middle one.
    q.color = colors.empty() ? Color{} : colors[static_cast<size_t>(rand01() * (colors.size() - 1) + 0.5f)];
    live_.push_back(q);
  }
}

void ParticleEffect::simulate(float dt) {
  for (Particle& q : live_) {
    q.age += dt;
    q.vel.y += gravity * dt;
    q.pos.x += q.vel.x * dt;
    q.pos.y += q.vel.y * dt;
    q.angle += q.spin * dt;
  }
  std::erase_if(live_, [](const Particle& q) { return q.age >= q.life; });
}

void ParticleEffect::fields(FieldVisitor& v) {
  v("count", count, Range{0, 1000});
  v("speedMin", speedMin, limits::kSpan);
  v("speedMax", speedMax, limits::kSpan);
  v("lifetime", lifetime, Range{0, 1000});
  v("size", size, Range{0, 1000});
  v("gravity", gravity, limits::kSpan);
  v("shape", shape);
  v("colors", colors);
  int alive = static_cast<int>(live_.size());
  v.state("live", alive);
}

}  // namespace playroom
