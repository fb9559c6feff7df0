// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime of one run: the active scene, time, input, the random generator, the
// event log and the services (ads, audio). frame() runs one frame in this order:
//   1. start       scripts that came into play start (scene-data order)
//   2. input       queued input becomes this frame's; button clicks are delivered
//   3. physics     fixed steps of 0.02 s for the time that has passed (at most 5 per
//                  frame, so a slow frame never spirals): fixedUpdate, world step,
//                  contact callbacks
//   4. update      every script in play
//   5. routines    timed routines whose wait is over resume
//   6. late        lateUpdate of every script in play; particles move
//   7. load        a requested scene load takes effect: the new scene is built from its
//                  data (or taken as built ahead, offerBuilt), then the old scene ends
//                  (onDisable, routines end, `instance` cleared), then the new one
//                  wakes (`instance`, awake, onEnable)
// onEnable / onDisable are not a phase: they run at the moment an object comes into or
// goes out of play, inside whichever phase turned the flag (Behaviour.h). The lists of
// parts in play that physics, the UI and drawing read change at that moment too.
// Every call into a script goes through the script guard (ScriptCall.h).
// While an interstitial ad covers the game, frames pass without game time. At the end of
// every frame the profile saves what changed in it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Time.h"
#include "platform/core/EventLog.h"
#include "platform/core/SceneHost.h"
#include "platform/services/AdsClient.h"
#include "platform/services/Assets.h"
#include "platform/services/AudioDevice.h"
#include "platform/services/Input.h"
#include "platform/services/Profile.h"
#include "platform/services/Random.h"

namespace playroom {

class Scene;
class ScriptRegistry;
class UISystem;

struct EngineConfig {
  std::filesystem::path dataDir;
  std::filesystem::path generatedDir;
  uint64_t seed = 1;
  // False in a browser page: there is nothing to quit to, and a page whose loop has
  // ended stays frozen until it is reloaded. Then quit() does nothing.
  bool canQuit = true;
};

class Engine final : public SceneHost {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr int kMaxStepsPerFrame = 5;

  Engine(const ScriptRegistry& registry, EngineConfig config, AdsClient& ads, AudioDevice& audio);
  ~Engine();
  Engine(const Engine&) = delete;

  // Loads a scene at once (start-up, tests). Throws SceneError for bad scene data.
  void loadSceneNow(int number);
  // Builds every scene of the data folder without starting it, so that a broken install
  // fails at start with the SceneError instead of when the child opens that game. No
  // script runs and nothing of this engine changes; the scenes come back built, none in
  // play, for the caller to drop (on the thread that runs the game: their end touches
  // the scripts' static state). A stop flag set meanwhile ends the check after the
  // scene being built (what was built comes back).
  std::vector<std::unique_ptr<Scene>> checkAllScenes(const std::atomic<bool>* stop = nullptr);
  // The numbers of the scenes in the data folders, ascending; and one of them built the
  // way checkAllScenes builds it (null when it has no file).
  static std::vector<int> sceneNumbers(const EngineConfig& config);
  std::unique_ptr<Scene> checkScene(int number);
  // A scene built ahead, for the next load of its number to take instead of building it
  // again; a hash of its file's content as it was read, so that one changed since (even
  // to the same size and time) is built anew.
  struct BuiltAhead {
    std::unique_ptr<Scene> scene;
    uint64_t contentHash = 0;
    // Out of line: Scene is only declared here.
    BuiltAhead();
    ~BuiltAhead();
    BuiltAhead(BuiltAhead&&) noexcept;
    BuiltAhead& operator=(BuiltAhead&&) noexcept;
  };
  // One scene that may load soon, built the same way (none in play, no script run),
  // with the hash of the file's content read before it is built; no scene when it has
  // no file. Throws SceneError for bad scene data. For building ahead on a worker, call
  // it on an engine of the worker's own (same registry and data folders): it reads only
  // the data folder and the registry. The scene's end touches the scripts' static
  // state: it ends on the game's thread.
  BuiltAhead buildAhead(int number);
  // On the game's thread: keeps that scene (built by this engine or another with the
  // same inputs, whose scene then belongs to this one) for the next load, in place of
  // one kept before (which ends here). Any load lets go of it, the one that took it or
  // another; so does an empty offer.
  void offerBuilt(BuiltAhead built);
  // The number of the scene kept for the next load, or -1.
  int builtAheadNumber() const;
  // Asks for a scene; it is loaded at the end of the current frame. Recorded as an event.
  // A scene that cannot be loaded then is named on stderr and the current one stays.
  void requestLoad(int number) override;
  bool sceneExists(int number) const;
  // What a script says the pointer is on: the button that opens that scene (none: no
  // such button). A window decides from it what to build ahead (app/ScenePrefetcher).
  // Changes nothing of play and is not recorded; it lasts until the next load.
  void setPointedScene(std::optional<int> number) override { pointedScene_ = number; }
  std::optional<int> pointedScene() const { return pointedScene_; }
  std::filesystem::path sceneFile(int number) const;

  void frame(double dt);

  Scene* scene() const { return scene_.get(); }
  int activeSceneNumber() const override;
  Input& input() override { return input_; }
  const Time& time() const override { return time_; }
  Random& random() override { return random_; }
  EventLog& events() { return events_; }
  const Assets& assets() const { return assets_; }
  const ScriptRegistry& registry() const override { return registry_; }
  const EngineConfig& config() const { return config_; }
  AudioDevice& audio() { return audio_; }
  UISystem& ui() override { return *ui_; }

  // The advertising calls of the games; recorded, then passed to the client.
  void removeBannerAds() override;
  void requestInterstitialAd() override;
  AdsClient& adsClient() { return ads_; }
  const AdsClient& adsClient() const { return ads_; }

  void playSound(const std::string& objectPath, const std::string& clip, float volume) override;
  void recordParticles(const std::string& objectPath) override;

  void quit() override;
  bool quitRequested() const { return quit_; }
  // A quit from the child's side (escape on the menu, the window's close): with the
  // child lock on, the grown-ups' gate is asked for instead (on the menu, which is loaded
  // for it), else the game quits.
  void quitUnlessLocked() override;
  // The gate was asked for and not yet shown; the menu takes the request.
  bool takeGateRequest() override;

  // The kept settings and progress (Profile.h). The engine's own keeps them in memory
  // only; the app may give one that keeps them (it must outlive the engine).
  Profile& profile() override { return *profile_; }
  const Profile& profile() const { return *profile_; }
  void setProfile(Profile& p) { profile_ = &p; }
  // The active scene's game was played to its end (Behaviour::recordFinish): counted
  // once per load of the scene, whatever calls come after the first.
  void recordFinish(std::optional<int> result) override;

  // Called when a scene that was requested during play cannot be loaded because it does
  // not exist; the default prints a line on stderr and keeps the current scene.
  std::function<void(int)> onMissingScene;
  // Called on the game's thread as a scene requested during play begins to load, so
  // that a window can start work for it beside the load (painting its backdrop).
  std::function<void(int)> onLoadBegins;
  // Asked before a requested scene loads, in a browser page whose data comes in pieces:
  // whether the scene's files are there. Coming: the request waits for a later frame
  // while the current scene plays on. Unavailable (offline): the request is dropped.
  enum class SceneFiles { Ready, Coming, Unavailable };
  std::function<SceneFiles(int)> sceneFiles;

 private:
  void runStarts();
  void runPhysics(double dt);
  void finishLoad();
  // The scene built ahead for that number, when its file is as it was read; else null.
  std::unique_ptr<Scene> takeBuiltAhead(int number, const std::filesystem::path& file);

  const ScriptRegistry& registry_;
  EngineConfig config_;
  Assets assets_;
  AdsClient& ads_;
  AudioDevice& audio_;
  Input input_;
  Time time_;
  Random random_;
  EventLog events_;
  std::unique_ptr<UISystem> ui_;
  std::unique_ptr<Scene> scene_;
  BuiltAhead builtAhead_;
  std::optional<int> pendingLoad_;
  std::optional<int> pointedScene_;
  // Each clip's file as first found (a path resolved on disk costs tens of microseconds
  // of system calls, every time a game plays it).
  std::map<std::string, std::optional<std::filesystem::path>, std::less<>> soundFiles_;
  double physicsDebt_ = 0;
  bool quit_ = false;
  bool gateAsked_ = false;
  uint64_t finishedSerial_ = 0;  // the scene whose finish was counted
  Profile memoryProfile_;
  Profile* profile_ = &memoryProfile_;
};

}  // namespace playroom
