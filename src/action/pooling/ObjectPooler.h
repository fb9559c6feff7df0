// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pool of copies of one template, made when the pool starts. A copy is free while it
// is not active in the scene and in use while it is; whoever deactivates a copy gives it
// back. When every copy is in use the pool makes one more, so it never runs dry.
#include <vector>

#include "platform/core/Behaviour.h"

namespace playroom {

class ObjectPooler : public SingletonScript<ObjectPooler> {
 public:
  PLAYROOM_SCRIPT(ObjectPooler);

  GameObject* pooledObject = nullptr;  // the template
  int pooledAmount = 0;                // copies made at start
  std::vector<GameObject*> pooledObjects;  // every copy, in the order made; only grows

  void fields(FieldVisitor& f) override;
  void start() override;

  // The earliest-made free copy, or a new one; always inactive. The caller places and
  // activates it.
  GameObject& GetPooledObject();

 private:
  GameObject& makeCopy();
};

}  // namespace playroom
