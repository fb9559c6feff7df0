/*
 * Plays the source's clip through the engine, passing the object's path and the volume along.
 */
#include "platform/SoundSource.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace playroom {

void SoundSource::play() { gameObject().scene().engine().playSound(gameObject().path(), clip, volume); }

}  // namespace playroom
