// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/DragDropMatchingItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/ParticleEffect.h"

namespace playroom {

// Each match celebrates at once, then a delayed routine advances the shared index and shows either
// the next puzzle or the ending.
void DragDropMatchingItem::onMatch() {
  celebrate();
  startRoutine(GenerateNewPuzzle());
}

Routine DragDropMatchingItem::GenerateNewPuzzle() {
  co_await WaitSeconds{2};
  if (!leavePuzzle()) co_return;
  // leavePuzzle has already raised index: with three puzzles, 3 here means the last one is done.
  if (index == puzzleCount()) {
    need(completedPanel, "completedPanel").setActive(true);
    recordFinish();
    need(winParticles, "winParticles").play();
    requestInterstitialAd();
    co_return;
  }
  showPuzzle();
}

void DragDropMatchingItem::CloseButton() {
  loadScene(0);
  requestInterstitialAd();
}

}  // namespace playroom
