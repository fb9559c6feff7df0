#pragma once
// The alien spawner: after StartGame it sends an alien out of a random pool every 1.5
// to 3 seconds at its own place; each frame it turns a pending shot of GameManager7 into
// one zapped alien and counts it.
#include <vector>

#include "action/pooling/ObjectPooler.h"
#include "platform/ParticleEffect.h"
#include "platform/TextLabel.h"

namespace playroom {

class ZombiesGenerator : public SingletonScript<ZombiesGenerator> {
 public:
  PLAYROOM_SCRIPT(ZombiesGenerator);
  static constexpr int kScene = 7;

  std::vector<ObjectPooler*> theObjectPools;  // one per kind of alien
  GameObject* startPanel = nullptr;
  GameObject* gameoverPanel = nullptr;
  bool startTheGame = false;  // spawning is on
  ParticleEffect* blast = nullptr;
  int killedCount = 0;
  TextLabel* killedText = nullptr;

  void fields(FieldVisitor& f) override;
  void start() override { registerInstance(this); }
  void update() override;

  void StartGame();    // bound by scene data
  void RestartGame();  // bound by scene data
  Routine Spawn();
};

}  // namespace playroom
