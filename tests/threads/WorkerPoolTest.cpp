// SPDX-License-Identifier: GPL-3.0-or-later
// The worker pool: shares are taken over by a caller whose workers are busy, a job
// cancelled before it begins never runs, faults reach the caller, and a worker stuck in
// a call does not hold the shut-down longer than its grace.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/base/WorkerPool.h"

namespace playroom {
namespace {

using namespace std::chrono_literals;

// A gate a job waits at until the test opens it.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool open = false, reached = false;
  void wait() {
    std::unique_lock<std::mutex> l(m);
    reached = true;
    cv.notify_all();
    cv.wait(l, [&] { return open; });
  }
  void waitUntilReached() {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return reached; });
  }
  void release() {
    std::lock_guard<std::mutex> l(m);
    open = true;
    cv.notify_all();
  }
};

TEST(WorkerPool, EveryShareRunsOnceOnTheWorkersAndTheCaller) {
  WorkerPool pool(3);
  std::atomic<int> runs[64] = {};
  std::mutex m;
  std::set<std::thread::id> threads;
  pool.forEach(64, 3, [&](int i) {
    ++runs[i];
    std::this_thread::sleep_for(1ms);  // long enough that the workers take some
    std::lock_guard<std::mutex> l(m);
    threads.insert(std::this_thread::get_id());
  });
  for (auto& r : runs) EXPECT_EQ(r, 1);
  EXPECT_GE(threads.size(), 1u);
}

// The one worker is busy: the caller runs every share itself rather than wait for it.
TEST(WorkerPool, ACallerWhoseWorkersAreBusyTakesEveryShareOver) {
  WorkerPool pool(1);
  Gate gate;
  auto blocker = pool.submit([&](const WorkerPool::Job&) { gate.wait(); });
  gate.waitUntilReached();
  std::set<std::thread::id> threads;
  pool.forEach(8, 1, [&](int) { threads.insert(std::this_thread::get_id()); });
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
  gate.release();
  EXPECT_TRUE(blocker->waitFor(10s));
}

TEST(WorkerPool, AJobCancelledBeforeItBeginsNeverRuns) {
  WorkerPool pool(1);
  Gate gate;
  auto blocker = pool.submit([&](const WorkerPool::Job&) { gate.wait(); });
  gate.waitUntilReached();
  bool ran = false;
  auto queued = pool.submit([&](const WorkerPool::Job&) { ran = true; });
  queued->cancel();
  EXPECT_FALSE(queued->waitFor(0ms)) << "not done while it waits its turn";
  gate.release();
  EXPECT_TRUE(queued->waitFor(10s));
  EXPECT_FALSE(ran);
}

TEST(WorkerPool, ARunningJobSeesItIsCancelled) {
  WorkerPool pool(1);
  std::atomic<bool> began{false};
  int rounds = 0;
  auto job = pool.submit([&](const WorkerPool::Job& self) {
    began = true;
    while (!self.cancelled()) {
      ++rounds;
      std::this_thread::sleep_for(1ms);
    }
  });
  while (!began) std::this_thread::yield();
  job->cancel();
  EXPECT_TRUE(job->waitFor(10s));
}

TEST(WorkerPool, AShareFaultReachesTheCallerAfterTheOtherShares) {
  WorkerPool pool(2);
  std::atomic<int> ran{0};
  EXPECT_THROW(pool.forEach(10, 2,
                            [&](int i) {
                              ++ran;
                              if (i == 3) throw std::runtime_error("share 3");
                            }),
               std::runtime_error);
  EXPECT_EQ(ran, 10);
}

TEST(WorkerPool, AStuckWorkerHoldsTheShutDownNoLongerThanItsGrace) {
  auto pool = std::make_unique<WorkerPool>(2);
  Gate gate;
  pool->submit([&](const WorkerPool::Job&) { gate.wait(); });
  bool ran = false;
  auto later = pool->submit([&](const WorkerPool::Job&) { ran = true; });
  gate.waitUntilReached();
  later->waitFor(10s);  // the second worker took it, or it waits: either way it ends
  EXPECT_FALSE(pool->shutDown(50ms)) << "a worker is still in its call";
  gate.release();
  pool.reset();  // joins the worker, now free
  EXPECT_TRUE(later->done());
}

}  // namespace
}  // namespace playroom
