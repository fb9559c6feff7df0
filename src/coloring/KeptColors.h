// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coloring book's pictures keep their colors from one run to the next: beside the
// book, not in it. At start every paintable region (a sprite with a collider) of the
// painting levels takes the color it was left with; after each frame's painting the
// regions of the level shown that changed color are kept (Profile::paintRegion), by
// the level's name and the region's path inside it.
//
// "Start again" for the picture shown asks once more (`askPanel`), then gives its
// regions their colors from the scene data and forgets the kept ones.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/base/Math.h"

namespace playroom {

class Sprite;

class KeptColors : public Script<KeptColors> {
 public:
  PLAYROOM_SCRIPT(KeptColors);

  std::vector<GameObject*> levels;     // the painting levels (scene data)
  GameObject* startAgainBtn = nullptr;  // shown with a level, hidden on the picture menu
  GameObject* askPanel = nullptr;       // "start again?" with yes and no

  void fields(FieldVisitor& f) override;
  void start() override;
  void lateUpdate() override;

  void StartAgainFun();      // asks
  void StartAgainYesFun();   // the level shown, as the scene data made it
  void StartAgainNoFun();

 private:
  struct Region {
    Sprite* sprite;
    std::string name;  // path inside its level
    Color original;    // as the scene data made it
    Color seen;        // as last kept
  };
  struct Level {
    GameObject* object;
    std::vector<Region> regions;
  };
  Level* shownLevel();
  std::vector<Level> kept_;
};

}  // namespace playroom
