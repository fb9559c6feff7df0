// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/SoundSource.h"

#include "platform/core/Fields.h"

#include "platform/core/SceneHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace playroom {

// Plays the clip through the engine, under the object's path and at the set volume, and passes the
// sound's settings to a field visitor.
void SoundSource::play() { gameObject().scene().engine().playSound(gameObject().path(), clip, volume); }

void SoundSource::fields(FieldVisitor& v) {
  v.asset("clip", clip, AssetKind::Sound);
  v("volume", volume);
  v("playOnEnable", playOnEnable);
}

}  // namespace playroom
