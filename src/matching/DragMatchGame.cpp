// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/DragMatchGame.h"

#include "matching/FollowTarget.h"
#include "matching/MatchingItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/Camera.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/Sprite.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/Input.h"

namespace playroom {

namespace {
constexpr const char* kPieceTag = "MatchingItem";
}

void DragMatchGame::dragFields(FieldVisitor& f) {
  f("startDraging", startDraging);
  f("clickedOnDest", clickedOnDest);
  f("currentMatchingItem", currentMatchingItem);
  f("clickPoint", clickPoint);
  f("offset", offset);
}

void DragMatchGame::puzzleFields(FieldVisitor& f) {
  f("winParticles", winParticles);
  f("kidsChill", kidsChill);
  f("puzzleGO", puzzleGO);
  f("puzzleList", puzzleList);
  f("index", index);
  f("completedPanel", completedPanel);
}

// index is not reset here, so a value set by scene data chooses the first puzzle shown.
void DragMatchGame::start() {
  puzzleList = need(puzzleGO, "puzzleGO").children();
  for (GameObject* p : puzzleList) p->setActive(false);
  showPuzzle();
}

void DragMatchGame::showPuzzle() {
  if (index >= 0 && index < puzzleCount()) puzzleList[static_cast<size_t>(index)]->setActive(true);
}

// After the last puzzle index equals puzzleCount(), and it stays there because further calls
// return false.
bool DragMatchGame::leavePuzzle() {
  // Also an index that scene data set out of range designates no puzzle.
  if (index < 0 || index >= puzzleCount()) return false;
  need(puzzleList[static_cast<size_t>(index)], "puzzle").setActive(false);
  ++index;
  return true;
}

void DragMatchGame::celebrate() {
  need(winParticles, "winParticles").play();
  need(kidsChill, "kidsChill").play();
}

void DragMatchGame::PlayAgainLevel() { loadScene(activeSceneNumber()); }

Vec3 DragMatchGame::pointerWorldPoint() const {
  return need(scene().mainCamera(), "main camera").screenToWorld(input().pointerPosition());
}

void DragMatchGame::handlePointer() {
  Vec2 screen = input().pointerPosition();
  if (input().pointerPressed()) {
    RayCast2D({screen.x, screen.y, 0});
  } else if (input().pointerReleased()) {
    if (startDraging) soundWrongDrop(screen);
    putDown();
    if (!clickedOnDest && currentMatchingItem) {
      GameObject& piece = *currentMatchingItem;
      if (need(piece.get<MatchingItem>(), "MatchingItem").itemType == ItemType::SOURCE) {
        need(piece.get<Collider2D>(), "collider").enabled = true;
        need(piece.get<FollowTarget>(), "FollowTarget").isRunning = true;
      }
    }
    startDraging = false;
    clickedOnDest = false;
    currentMatchingItem = nullptr;
  }
  if (startDraging) {
    Vec3 p = pointerWorldPoint();
    clickPoint = {p.x, p.y, kDragDepth};
    need(currentMatchingItem, "currentMatchingItem")
        .setPosition({clickPoint.x - offset.x, clickPoint.y - offset.y, clickPoint.z - offset.z});
    // The match test of every frame of a drag: a piece snaps while the finger is still
    // down, as soon as it is over its place.
    RayCast2D({screen.x, screen.y, 0});
  }
}

// Only x and y of pos are used. Objects without the piece tag are ignored, and startDraging
// decides whether the hit is a piece to pick up or a place to test.
void DragMatchGame::RayCast2D(Vec3 pos) {
  Vec3 world = need(scene().mainCamera(), "main camera").screenToWorld({pos.x, pos.y});
  Collider2D* hit = scene().physics().overlapPoint({world.x, world.y});
  if (!hit || hit->gameObject().tag() != kPieceTag) return;
  if (!startDraging) pickUp(hit->gameObject());
  else matchTest(hit->gameObject());
}

void DragMatchGame::pickUp(GameObject& piece) {
  if (clickedOnDest) return;
  // Recorded also when the piece cannot be dragged: its release is handled like any.
  currentMatchingItem = &piece;
  MatchingItem& item = need(piece.get<MatchingItem>(), "MatchingItem");
  // A place or a connected piece is recorded but never starts a drag.
  if (item.connected || item.itemType != ItemType::SOURCE) return;
  // FollowTarget must stop first, or its update would pull the piece away from the finger.
  need(piece.get<FollowTarget>(), "FollowTarget").isRunning = false;
  // With its collider off, the dragged piece no longer hides what lies under the pointer.
  need(piece.get<Collider2D>(), "collider").enabled = false;
  startDraging = true;
  lift(piece);
  Vec3 p = pointerWorldPoint();
  Vec3 q = piece.position();
  clickPoint = {p.x, p.y, kDragDepth};
  // Keeps the grabbed spot under the finger: pointer at (3, 2) and piece at (2.5, 2, 1) give
  // offset (0.5, 0, 4), so moving the pointer to (4, 2) puts the piece at (3.5, 2, 1).
  offset = {p.x - q.x, p.y - q.y, kDragDepth - q.z};
}

void DragMatchGame::matchTest(GameObject& hit) {
  GameObject& dragged = need(currentMatchingItem, "currentMatchingItem");
  MatchingItem& mine = need(dragged.get<MatchingItem>(), "MatchingItem");
  MatchingItem& place = need(hit.get<MatchingItem>(), "MatchingItem");
  if (mine.id != place.id || place.itemType != ItemType::DESTINATION) return;  // the drag goes on
  startDraging = false;
  clickedOnDest = true;
  place.connected = true;
  mine.connected = true;
  dragged.setPosition(hit.position());
  hit.setActive(false);
  putDown();
  // The piece says what it is (scene data gives it a sound), for a child who cannot read.
  if (SoundSource* said = dragged.get<SoundSource>()) said->play();
  onMatch();
}

void DragMatchGame::soundWrongDrop(Vec2 screen) {
  // Let go over a place it does not fit: a soft "not there" (the scene's optional
  // "WrongTry" sound beside the game). Let go over nothing is no try at all.
  GameObject* sound = gameObject().child("WrongTry");
  if (!sound || !sound->get<SoundSource>()) return;
  Vec3 world = need(scene().mainCamera(), "main camera").screenToWorld(screen);
  Collider2D* hit = scene().physics().overlapPoint({world.x, world.y});
  if (!hit || hit->gameObject().tag() != kPieceTag) return;
  MatchingItem* place = hit->gameObject().get<MatchingItem>();
  if (place && place->itemType == ItemType::DESTINATION) sound->get<SoundSource>()->play();
}

void DragMatchGame::lift(GameObject& piece) {
  // Gives a sprite that is still lifted its order back before restingOrder_ is overwritten.
  putDown();
  if (Sprite* s = piece.get<Sprite>()) {
    lifted_ = s;
    restingOrder_ = s->order;
    s->order = kLiftedOrder;
  }
}

// Harmless to call twice: a match calls it and so does the release after it, when lifted_ is
// already null.
void DragMatchGame::putDown() {
  if (lifted_) lifted_->order = restingOrder_;
  lifted_ = nullptr;
}

}  // namespace playroom
