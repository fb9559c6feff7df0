// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/Letterbox.h"

#include <algorithm>

#include "platform/base/ScreenSpace.h"

namespace playroom::render {

// Takes the smaller of the two side ratios, so both sides fit, and halves what is left over into
// equal bars.
Letterbox Letterbox::fit(int w, int h) {
  Letterbox box;
  // Keeps the default scale of 1: a zero scale would make toReference divide by zero.
  if (w <= 0 || h <= 0) return box;
  const float rw = kFrameWidth, rh = kFrameHeight;
  box.scale = std::min(w / rw, h / rh);
  box.offsetX = (w - rw * box.scale) / 2;
  box.offsetY = (h - rh * box.scale) / 2;
  return box;
}

}  // namespace playroom::render
