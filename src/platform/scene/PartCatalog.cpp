// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene/PartCatalog.h"

#include "platform/parts/Animator.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/parts/Material.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace playroom {

namespace {
// T must offer a kPartName and a default constructor. The lambda captures nothing, which is what
// lets it convert to the plain function pointer in PartKind::make; adding a capture would stop
// this compiling.
template <class T>
PartKind kind() {
  return {T::kPartName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
}
}  // namespace

const std::vector<PartKind>& builtInParts() {
  // Built on the first call and then shared by reference. SceneLoader::readParts walks this list
  // rather than the keys in the file, so moving an entry changes the attach order and the order in
  // which fields are read.
  static const std::vector<PartKind> kinds{
      kind<Sprite>(),     kind<Canvas>(),         kind<UIImage>(),  kind<TextLabel>(), kind<Button>(),
      kind<SoundSource>(), kind<ParticleEffect>(), kind<Animator>(), kind<Material>(),  kind<Camera>(),
      kind<Backdrop>(),   kind<Body2D>(),         kind<Collider2D>(), kind<WheelJoint2D>(),
  };
  return kinds;
}

}  // namespace playroom
