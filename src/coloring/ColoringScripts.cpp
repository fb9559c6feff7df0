// SPDX-License-Identifier: GPL-3.0-or-later
#include "coloring/ColoringScripts.h"

#include "coloring/ColoringImages.h"
#include "coloring/KeptColors.h"
#include "coloring/ZoomPan.h"

namespace playroom {

// Every control of the book and the camera is wired in code when the scene starts, so
// no method of theirs is bindable from scene data; the kept colors' "start again" is.
void registerColoringScripts(ScriptRegistry& r) {
  r.add<ColoringImages>();
  r.add<ZoomPan>();
  r.add<KeptColors>();
  r.method<KeptColors>("StartAgainFun", &KeptColors::StartAgainFun);
  r.method<KeptColors>("StartAgainYesFun", &KeptColors::StartAgainYesFun);
  r.method<KeptColors>("StartAgainNoFun", &KeptColors::StartAgainNoFun);
}

}  // namespace playroom
