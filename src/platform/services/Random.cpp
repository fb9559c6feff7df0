// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Random.h"

namespace playroom {

float Random::range(float a, float b) {
  if (b <= a) return a;
  // 24 bits give every float step in [0, 1] with both ends reachable.
  constexpr uint64_t kSteps = (1u << 24);
  double u = static_cast<double>(engine_() % (kSteps + 1)) / static_cast<double>(kSteps);
  return static_cast<float>(a + (b - a) * u);
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection sampling keeps the draw uniform for any span.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t v;
  do {
    v = engine_();
  } while (v >= limit);
  return static_cast<int>(a + static_cast<int64_t>(v % span));
}

}  // namespace playroom
