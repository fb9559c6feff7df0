// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one pool of worker threads. No other code starts a thread: work that
// may run beside the game is a job here, or shares of one task (start / forEach).
//
// What runs where:
//   main thread  the frame loop, every script, the live engine and its scene, the
//                window and its renderer's textures. It takes what workers made between
//                frames and never waits on a worker without bound: a wait for shares
//                takes over the shares not begun, other waits look at the stop signals.
//   workers      - start-up: the font check; the first scene's load and its first frame
//                  drawn ahead while the window opens (WindowSession)
//                - a scene's pictures and texts made in shares (SceneRenderer::
//                  prepareShared), the caller taking shares too
//                - a backdrop painted in strips (SceneRenderer's backdrops)
//                - the game under the pointer built ahead by an engine of its own, one
//                  build at a time (app/ScenePrefetcher)
//                - the check of every scene's data by an engine of its own
//                  (app/BackgroundSceneCheck)
//                Workers keep the C locale (SDL switches the process's locale while the
//                window opens) and never touch the live engine.
// A job not begun when cancelled never runs; one running sees cancelled() and may stop
// early. The browser build has no threads: there every job and share runs at once on
// the caller, inside the call that asks for it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace playroom {

class WorkerPool {
 public:
  // One job: the handle lets its owner cancel it and see (or wait a bounded time for)
  // its end.
  class Job {
   public:
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    bool done() const;
    // Waits at most timeout for the job to end (run or dropped); true when it did.
    bool waitFor(std::chrono::milliseconds timeout) const;

   private:
    friend class WorkerPool;
    void finish();
    std::function<void(const Job&)> work_;
    std::atomic<bool> cancelled_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable ended_;
    bool done_ = false;
  };

  // Shares 0 .. count-1 of one task, begun by start. finish() (or the end of the
  // object) runs on the calling thread every share no worker has begun, then waits for
  // those begun: the caller never waits longer than the longest share a worker already
  // had in hand, and never for a worker busy with other work. The first exception a
  // share threw is thrown again by finish.
  class Shares {
   public:
    Shares() = default;
    Shares(Shares&&) noexcept = default;
    Shares& operator=(Shares&&) noexcept;
    ~Shares();
    void finish();
    bool finished() const { return !state_; }

   private:
    friend class WorkerPool;
    struct State;
    explicit Shares(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
  };

  // The program's pool: as many workers as the machine has cores, two to six, each
  // started only when a job finds every worker busy (a headless run may start none).
  static WorkerPool& shared();
  explicit WorkerPool(int maxWorkers);
  // Cancels the jobs not begun and waits for the running ones (shutDown bounds it).
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int maxWorkers() const { return maxWorkers_; }
  // Queues a job (oldest first); in the browser runs it before returning.
  std::shared_ptr<Job> submit(std::function<void(const Job&)> work);
  // Begins count shares of work(i), up to helpers of them on workers, the rest left to
  // the caller's finish(). work must stay valid until finish returns.
  Shares start(int count, int helpers, std::function<void(int)> work);
  // start, then finish: the calling thread takes part.
  void forEach(int count, int helpers, std::function<void(int)> work) { start(count, helpers, std::move(work)).finish(); }
  // Cancels every job not begun, asks the running ones to stop and waits at most grace
  // for the workers to end. False when one is still busy (stuck in a library call):
  // the caller then ends the process without running destructors under it.
  bool shutDown(std::chrono::milliseconds grace);

 private:
  void run();
  void queue(std::shared_ptr<Job> job);

  const int maxWorkers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::vector<std::shared_ptr<Job>> inHand_;  // being run
  std::vector<std::thread> threads_;
  int idle_ = 0;
  bool stopping_ = false;
  std::atomic<int> running_{0};  // workers not yet ended
};

}  // namespace playroom
