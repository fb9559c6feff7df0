// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of a run. Every draw of game logic comes from here, so a
// run with the same seed and input replays exactly.
#include <cstdint>
#include <random>

namespace playroom {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void reseed(uint64_t seed) { engine_.seed(seed); }

  // A real number between a and b, both included.
  float range(float a, float b);
  // A whole number from a (included) to b (excluded); a when b <= a.
  int range(int a, int b);

 private:
  std::mt19937_64 engine_;
};

}  // namespace playroom
