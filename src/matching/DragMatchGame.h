// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two drag-and-drop matching games share: the puzzles shown one at a time
// from the children of `puzzleGO`, and the drag of a SOURCE piece, tested against the
// places under the pointer every frame of the drag. The games differ in what a match
// sets off and in how they move on to the next puzzle.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/base/Math.h"

namespace playroom {

class ParticleEffect;
class SoundSource;
class Sprite;

class DragMatchGame : public Behaviour {
 public:
  // Start step: every puzzle hidden, the first one shown.
  void start() override;

  // The pointer test at a screen point (pixels, and a depth): a pickup when no piece is
  // being dragged, a match test while one is.
  void RayCast2D(Vec3 pos);

  // Reloads the active scene, whichever number it has (bound by scene data).
  void PlayAgainLevel();

 protected:
  void dragFields(FieldVisitor& f);    // startDraging ... offset
  void puzzleFields(FieldVisitor& f);  // winParticles ... completedPanel

  // The pointer part of a frame: a press tests for a pickup; a release lets go (an
  // unmatched piece glides back); a drag moves the piece and tests for a match.
  void handlePointer();

  // Called after a match has snapped the piece onto its place and hidden the place.
  virtual void onMatch() = 0;

  // Particles, then the cheer.
  void celebrate();

  int puzzleCount() const { return static_cast<int>(puzzleList.size()); }
  // The routines' common step: hides the puzzle shown and counts it done. False (and
  // nothing changes) when no puzzle is shown any more.
  bool leavePuzzle();
  // Shows the puzzle at index, if there is one.
  void showPuzzle();

  bool startDraging = false;
  bool clickedOnDest = false;
  GameObject* currentMatchingItem = nullptr;
  Vec3 clickPoint;
  Vec3 offset;
  ParticleEffect* winParticles = nullptr;
  SoundSource* kidsChill = nullptr;
  GameObject* puzzleGO = nullptr;
  std::vector<GameObject*> puzzleList;
  int index = 0;
  GameObject* completedPanel = nullptr;

 private:
  Vec3 pointerWorldPoint() const;
  void pickUp(GameObject& piece);
  void matchTest(GameObject& hit);
  void soundWrongDrop(Vec2 screen);
  // A dragged piece is drawn above everything else until it is let go or snaps.
  void lift(GameObject& piece);
  void putDown();

  static constexpr float kDragDepth = 5;     // cancels out: a dragged piece keeps its z
  static constexpr int kLiftedOrder = 1000;  // above every sprite of the scenes
  Sprite* lifted_ = nullptr;
  int restingOrder_ = 0;
};

}  // namespace playroom
