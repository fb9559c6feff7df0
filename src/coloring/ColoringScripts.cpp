// SPDX-License-Identifier: GPL-3.0-or-later
#include "coloring/ColoringScripts.h"

#include "coloring/ColoringImages.h"
#include "coloring/ZoomPan.h"

namespace playroom {

// Every control of the book and the camera is wired in code when the scene starts, so
// no method is bindable from scene data.
void registerColoringScripts(ScriptRegistry& r) {
  r.add<ColoringImages>();
  r.add<ZoomPan>();
}

}  // namespace playroom
