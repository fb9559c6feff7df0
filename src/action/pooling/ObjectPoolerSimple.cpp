// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/pooling/ObjectPoolerSimple.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"

namespace Brenlo::Components::ObjectPooling {

using playroom::GameObject;
using playroom::need;

void ObjectPoolerSimple::fields(playroom::FieldVisitor& f) {
  f("pooledObject", pooledObject);
  f("pooledAmount", pooledAmount);
  f("isPoolGrow", isPoolGrow);
  f("maxGrowAmount", maxGrowAmount);
  f("pooledObjectsList", pooledObjectsList);
  f("tempGameObject", tempGameObject);
}

void ObjectPoolerSimple::start() {
  pooledObjectsList.clear();
  for (int i = 0; i < pooledAmount; ++i) {
    tempGameObject = &scene().instantiate(need(pooledObject, "pooledObject"));
    tempGameObject->setActive(false);
    pooledObjectsList.push_back(tempGameObject);
  }
}

GameObject* ObjectPoolerSimple::GetPooledObject() {
  for (GameObject* o : pooledObjectsList)
    if (!o->activeInScene()) return o;
  if (!isPoolGrow) return nullptr;
  // The bound covers the whole list, the copies made at start included.
  if (static_cast<int>(pooledObjectsList.size()) >= maxGrowAmount) return nullptr;
  // Not deactivated, unlike the copies made at start: it keeps the template's flag.
  tempGameObject = &scene().instantiate(need(pooledObject, "pooledObject"));
  pooledObjectsList.push_back(tempGameObject);
  return tempGameObject;
}

void ObjectPoolerSimple::DestroyPooledObject(GameObject& go) { go.setActive(false); }

}  // namespace Brenlo::Components::ObjectPooling
