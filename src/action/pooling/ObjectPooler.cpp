// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/pooling/ObjectPooler.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"

namespace playroom {

void ObjectPooler::fields(FieldVisitor& f) {
  f("pooledObject", pooledObject);
  f("pooledAmount", pooledAmount);
  f("pooledObjects", pooledObjects);
}

void ObjectPooler::start() {
  pooledObjects.clear();
  for (int i = 0; i < pooledAmount; ++i) makeCopy();
}

GameObject& ObjectPooler::makeCopy() {
  GameObject& copy = scene().instantiate(need(pooledObject, "pooledObject"));
  copy.setActive(false);
  pooledObjects.push_back(&copy);
  return copy;
}

GameObject& ObjectPooler::GetPooledObject() {
  // From the front every time, so the earliest copy given back is lent first. Copies
  // destroyed by other code stay listed and are passed over.
  for (GameObject* o : pooledObjects)
    if (o->exists() && !o->activeInScene()) return *o;
  return makeCopy();
}

}  // namespace playroom
