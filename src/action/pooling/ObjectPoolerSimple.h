// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pool whose growth can be switched off or bounded, for scene data to use. Free copies
// are the inactive ones; DestroyPooledObject (or any deactivation) gives a copy back.
// Copies of this pool must never be destroyed: it does not check.
#include <vector>

#include "platform/core/Behaviour.h"

namespace Brenlo::Components::ObjectPooling {

class ObjectPoolerSimple : public playroom::SingletonScript<ObjectPoolerSimple> {
 public:
  PLAYROOM_SCRIPT(ObjectPoolerSimple);

  playroom::GameObject* pooledObject = nullptr;  // the template
  int pooledAmount = 0;                          // copies made at start
  bool isPoolGrow = false;                       // may make more when none is free
  int maxGrowAmount = 0;                         // no growth once the list holds this many
  std::vector<playroom::GameObject*> pooledObjectsList;  // every copy, in the order made
  playroom::GameObject* tempGameObject = nullptr;        // the copy made last

  void fields(playroom::FieldVisitor& f) override;
  void start() override;

  // A free copy (inactive), a newly grown one (with the template's own active flag), or
  // none when every copy is in use and growth is off or at its bound.
  playroom::GameObject* GetPooledObject();
  void DestroyPooledObject(playroom::GameObject& go);
};

}  // namespace Brenlo::Components::ObjectPooling
