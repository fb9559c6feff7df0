// SPDX-License-Identifier: GPL-3.0-or-later
// The dump writes floats as their shortest decimal. The browser build has no float
// to_chars and uses printf instead; both must give the same digits, or the browser's
// dumps would differ from the desktop's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>

#include "platform/script/StateDump.h"

namespace playroom {
namespace {

TEST(ShortestDecimal, PrintfFormMatchesToChars) {
  const float table[] = {0.0f, -0.0f, 0.1f, 2.15f, 1.0f / 3, 88.5f, -12.0f, 1e-8f, 3.4e38f, 1e30f, 16777217.0f,
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
  for (float v : table) EXPECT_EQ(shortestDecimal(v), shortestDecimalByPrintf(v)) << v;
  // A sweep over bit patterns of every exponent (a fixed stride, so it is the same each run).
  for (uint64_t bits = 0; bits < 0x7f800000u; bits += 0x9e37ull) {
    uint32_t b = static_cast<uint32_t>(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    ASSERT_EQ(shortestDecimal(v), shortestDecimalByPrintf(v)) << "bits " << std::hex << b << std::setprecision(17) << " " << shortestDecimal(v) << " " << shortestDecimalByPrintf(v);
  }
  EXPECT_TRUE(std::isnan(shortestDecimalByPrintf(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace playroom
