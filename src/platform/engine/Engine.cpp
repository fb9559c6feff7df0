// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/Engine.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <iostream>

#include "platform/core/Behaviour.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptCall.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/engine/UISystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/SceneLoader.h"

namespace playroom {

Engine::Engine(const ScriptRegistry& registry, EngineConfig config, AdsClient& ads, AudioDevice& audio)
    : registry_(registry),
      config_(std::move(config)),
      assets_(config_.dataDir, config_.generatedDir),
      ads_(ads),
      audio_(audio),
      random_(config_.seed),
      ui_(std::make_unique<UISystem>()) {
  onMissingScene = [](int n) { std::cerr << "playroom: game " << n << " is not built yet\n"; };
}

Engine::~Engine() {
  // The scene's scripts may still reach the engine while they end.
  scene_.reset();
  builtAhead_ = {};
}

std::filesystem::path Engine::sceneFile(int number) const {
  return SceneLoader::sceneFile(config_.dataDir, config_.generatedDir, number);
}

bool Engine::sceneExists(int number) const { return !sceneFile(number).empty(); }

int Engine::activeSceneNumber() const { return scene_ ? scene_->number() : -1; }

void Engine::loadSceneNow(int number) {
  std::filesystem::path file = sceneFile(number);
  if (file.empty())
    throw SceneError("scene " + std::to_string(number), "", "no scene file in " + (config_.dataDir / "scenes").string());
  // The new scene is built before the old one ends, so that a fault in its data leaves
  // the old one untouched; its scripts wake once the old scene has ended.
  std::unique_ptr<Scene> next = takeBuiltAhead(number, file);
  if (!next) next = SceneLoader(*this, assets_).load(number, file);
  scene_.reset();
  scene_ = std::move(next);
  builtAhead_ = {};
  pointedScene_.reset();
  scene_->endBuild();
  ui_->sceneChanged();
  physicsDebt_ = 0;
  ads_.sceneLoaded(number);
}

std::vector<int> Engine::sceneNumbers(const EngineConfig& config) {
  std::set<int> numbers = SceneLoader::sceneNumbers(config.dataDir);
  if (!config.generatedDir.empty()) numbers.merge(SceneLoader::sceneNumbers(config.generatedDir));
  return {numbers.begin(), numbers.end()};
}

std::unique_ptr<Scene> Engine::checkScene(int number) {
  std::filesystem::path file = sceneFile(number);
  if (file.empty()) return nullptr;
  // Not played: its collider outlines are not kept for later loads.
  return SceneLoader(*this, assets_).load(number, file, false);
}

std::vector<std::unique_ptr<Scene>> Engine::checkAllScenes(const std::atomic<bool>* stop) {
  std::vector<std::unique_ptr<Scene>> built;
  for (int n : sceneNumbers(config_)) {
    if (stop && *stop) break;
    if (std::unique_ptr<Scene> s = checkScene(n)) built.push_back(std::move(s));
  }
  return built;
}

namespace {
// A hash of a file's content (FNV-1a), or nothing when it cannot be read. A scene file
// is at most a few MiB: reading it again costs far less than building it.
std::optional<uint64_t> contentHashOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  uint64_t h = 14695981039346656037ull;
  char buf[1 << 14];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      h ^= static_cast<unsigned char>(buf[i]);
      h *= 1099511628211ull;
    }
    if (in.eof()) break;
  }
  if (in.bad()) return std::nullopt;
  return h;
}
}  // namespace

Engine::BuiltAhead::BuiltAhead() = default;
Engine::BuiltAhead::~BuiltAhead() = default;
Engine::BuiltAhead::BuiltAhead(BuiltAhead&&) noexcept = default;
Engine::BuiltAhead& Engine::BuiltAhead::operator=(BuiltAhead&&) noexcept = default;

Engine::BuiltAhead Engine::buildAhead(int number) {
  BuiltAhead built;
  std::filesystem::path file = sceneFile(number);
  if (file.empty()) return built;
  // Hashed before it is read for the build: a change in between makes the two differ,
  // and the load builds the scene anew.
  std::optional<uint64_t> hash = contentHashOf(file);
  if (!hash) return built;
  built.contentHash = *hash;
  // Built only: without endBuild no script claims its instance, wakes or starts. The
  // loader only reads the engine it builds for: its data folder and registry.
  built.scene = SceneLoader(*this, assets_).load(number, file);
  return built;
}

void Engine::offerBuilt(BuiltAhead built) {
  if (built.scene) built.scene->belongTo(*this);
  builtAhead_ = std::move(built);
}

int Engine::builtAheadNumber() const { return builtAhead_.scene ? builtAhead_.scene->number() : -1; }

std::unique_ptr<Scene> Engine::takeBuiltAhead(int number, const std::filesystem::path& file) {
  if (builtAheadNumber() != number) return nullptr;
  if (contentHashOf(file) != builtAhead_.contentHash) return nullptr;
  return std::move(builtAhead_.scene);
}

void Engine::requestLoad(int number) {
  if (events_.enabled) events_.add({time_.frame(), "load", number, {}});
  pendingLoad_ = number;
}

void Engine::removeBannerAds() {
  if (events_.enabled) events_.add({time_.frame(), "removeBanner", -1, {}});
  ads_.removeBanner();
}

void Engine::quitUnlessLocked() {
  if (!profile_->settings().childLock) {
    quit();
    return;
  }
  gateAsked_ = true;
  if (activeSceneNumber() != 0 && pendingLoad_ != 0) requestLoad(0);
}

void Engine::recordFinish(std::optional<int> result) {
  if (!scene_ || finishedSerial_ == scene_->serial()) return;
  finishedSerial_ = scene_->serial();
  profile_->gameFinished(scene_->number(), result);
}

bool Engine::takeGateRequest() {
  bool asked = gateAsked_;
  gateAsked_ = false;
  return asked;
}

void Engine::requestInterstitialAd() {
  if (events_.enabled) events_.add({time_.frame(), "interstitial", -1, {}});
  ads_.requestInterstitial();
}

void Engine::playSound(const std::string& objectPath, const std::string& clip, float volume) {
  if (events_.enabled) events_.add({time_.frame(), "sound", -1, objectPath});
  auto known = soundFiles_.find(clip);
  if (known == soundFiles_.end()) known = soundFiles_.emplace(clip, assets_.findSound(clip)).first;
  // The grown-ups' volume scales every sound; muted, none is played.
  float kept = profile_->settings().soundVolume();
  if (known->second && kept > 0) audio_.play(known->second->string(), volume * kept);
}

void Engine::recordParticles(const std::string& objectPath) {
  if (events_.enabled) events_.add({time_.frame(), "particles", -1, objectPath});
}

void Engine::quit() {
  if (!config_.canQuit) return;
  if (!quit_ && events_.enabled) events_.add({time_.frame(), "quit", -1, {}});
  quit_ = true;
}

namespace {
bool inPlay(const Behaviour& b) { return b.gameObject().inPlay(); }

// Calls a hook on every started script in play. Indexes, not iterators: a hook may add
// scripts (pool copies), which join from the next phase on.
template <class F>
void eachInPlay(Scene& scene, Hook name, F&& hook) {
  const auto& list = scene.behaviours();
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    if (b->started() && inPlay(*b)) callScript(*b, name, [&] { hook(*b); });
  }
}
}  // namespace

void Engine::runStarts() {
  // Only after a script that has not started came into play.
  if (!scene_->takeStartsPending()) return;
  const auto& list = scene_->behaviours();
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b->started_ || !inPlay(*b)) continue;
    b->started_ = true;
    callScript(*b, Hook::Start, [&] { b->start(); });
  }
}

void Engine::runPhysics(double dt) {
  physicsDebt_ += dt;
  int steps = 0;
  // The slack keeps a 1/50 s frame from alternating between zero and two steps.
  while (physicsDebt_ + 1e-9 >= kFixedStep && steps < kMaxStepsPerFrame) {
    eachInPlay(*scene_, Hook::FixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
    scene_->physics().step(static_cast<float>(kFixedStep));
    physicsDebt_ -= kFixedStep;
    ++steps;
  }
  // A frame too long for the cap drops the rest instead of catching up later.
  if (steps == kMaxStepsPerFrame && physicsDebt_ > kFixedStep) physicsDebt_ = 0;
}

void Engine::frame(double dt) {
  if (!scene_) return;
  ads_.showAds(profile_->settings().adsShown);
  ads_.tick(dt);
  input_.beginFrame();
  if (ads_.coversGame()) {
    // The game is paused under the ad: taps go to the ad, game time stands still.
    for (const PointerEvent& e : input_.pointerEvents())
      if (e.kind == PointerEvent::Down) ads_.tapWhileCovering(UISystem::screenToUI(e.pos));
    finishLoad();
    profile_->saveChanges();
    return;
  }
  time_.advance(dt);
  runStarts();
  ui_->process(*scene_, input_);
  runPhysics(dt);
  eachInPlay(*scene_, Hook::Update, [](Behaviour& b) { b.update(); });
  scene_->routines().resume(time_.now(), time_.frame());
  eachInPlay(*scene_, Hook::LateUpdate, [](Behaviour& b) { b.lateUpdate(); });
  float fdt = static_cast<float>(dt);
  for (ParticleEffect* p : scene_->inPlay<ParticleEffect>())
    if (p->playing()) p->simulate(fdt);
  finishLoad();
  profile_->saveChanges();
}

void Engine::finishLoad() {
  if (!pendingLoad_) return;
  int number = *pendingLoad_;
  if (sceneFiles) {
    SceneFiles files = sceneFiles(number);
    if (files == SceneFiles::Coming) return;
    if (files == SceneFiles::Unavailable) pendingLoad_.reset();
    if (files != SceneFiles::Ready) return;
  }
  pendingLoad_.reset();
  try {
    if (!sceneExists(number)) {
      if (onMissingScene) onMissingScene(number);
      return;
    }
    if (onLoadBegins) onLoadBegins(number);
    loadSceneNow(number);
  } catch (const SceneError& e) {
    // The data changed since the start-up check: the child stays where it is.
    std::cerr << "playroom: bad scene data: " << e.what() << '\n';
  }
}

}  // namespace playroom
