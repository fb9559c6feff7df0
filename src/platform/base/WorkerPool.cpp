// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/WorkerPool.h"

#include <algorithm>

#include <SDL.h>
#include <locale.h>

namespace playroom {

bool WorkerPool::Job::done() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return done_;
}

bool WorkerPool::Job::waitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return ended_.wait_for(lock, timeout, [&] { return done_; });
}

void WorkerPool::Job::finish() {
  work_ = nullptr;  // what it holds ends on the thread that ran it, before anyone is told
  std::lock_guard<std::mutex> lock(mutex_);
  done_ = true;
  ended_.notify_all();
}

struct WorkerPool::Shares::State {
  std::function<void(int)> work;
  int count = 0;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable allDone;
  int done = 0;
  std::exception_ptr failed;
  std::vector<std::shared_ptr<Job>> helpers;

  // Takes the next share not begun until none is left.
  void runShares() {
    for (int i; (i = next.fetch_add(1)) < count;) {
      std::exception_ptr f;
      try {
        work(i);
      } catch (...) {
        f = std::current_exception();
      }
      std::lock_guard<std::mutex> lock(mutex);
      if (f && !failed) failed = f;
      if (++done == count) allDone.notify_all();
    }
  }
};

WorkerPool::Shares& WorkerPool::Shares::operator=(Shares&& other) noexcept {
  if (this != &other) {
    try {
      finish();
    } catch (...) {
      // A share's fault with no one to hear it: the shares it belongs to are given up.
    }
    state_ = std::move(other.state_);
  }
  return *this;
}

WorkerPool::Shares::~Shares() {
  try {
    finish();
  } catch (...) {
    // As above: finish() is the place to hear of a fault.
  }
}

void WorkerPool::Shares::finish() {
  std::shared_ptr<State> s = std::move(state_);
  if (!s) return;
  s->runShares();
  {
    std::unique_lock<std::mutex> lock(s->mutex);
    s->allDone.wait(lock, [&] { return s->done == s->count; });
  }
  // Helpers still queued find nothing left; dropped rather than woken for it.
  for (const auto& job : s->helpers) job->cancel();
  if (s->failed) std::rethrow_exception(s->failed);
}

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 6u)));
  return pool;
}

WorkerPool::WorkerPool(int maxWorkers) : maxWorkers_(std::max(1, maxWorkers)) {}

WorkerPool::~WorkerPool() {
  shutDown(std::chrono::hours(24));
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

std::shared_ptr<WorkerPool::Job> WorkerPool::submit(std::function<void(const Job&)> work) {
  auto job = std::make_shared<Job>();
  job->work_ = std::move(work);
#ifdef __EMSCRIPTEN__
  job->work_(*job);
  job->finish();
#else
  queue(job);
#endif
  return job;
}

void WorkerPool::queue(std::shared_ptr<Job> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) {
      job->finish();
      return;
    }
    queue_.push_back(std::move(job));
    // A worker more only when every one is busy: most of the time one or two suffice.
    if (idle_ < static_cast<int>(queue_.size()) && static_cast<int>(threads_.size()) < maxWorkers_) {
      ++running_;
      threads_.emplace_back([this] { run(); });
      return;
    }
  }
  wake_.notify_one();
}

WorkerPool::Shares WorkerPool::start(int count, int helpers, std::function<void(int)> work) {
  auto s = std::make_shared<Shares::State>();
  s->work = std::move(work);
  s->count = std::max(count, 0);
#ifdef __EMSCRIPTEN__
  helpers = 0;  // the caller's finish() runs every share
#endif
  helpers = std::min(helpers, s->count);
  for (int i = 0; i < helpers; ++i) s->helpers.push_back(submit([s](const Job&) { s->runShares(); }));
  return Shares(std::move(s));
}

void WorkerPool::run() {
  // Numbers read and written on a worker never follow the user's locale, which SDL
  // switches for the whole process while the window opens.
  locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  if (cLocale) uselocale(cLocale);
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ++idle_;
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      --idle_;
      if (stopping_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
      inHand_.push_back(job);
    }
    if (!job->cancelled()) {
      try {
        job->work_(*job);
      } catch (...) {
        // A job reports its own faults to its owner; one that escapes ends only itself.
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      inHand_.erase(std::find(inHand_.begin(), inHand_.end(), job));
    }
    job->finish();
  }
  SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) it frees only this way
  if (cLocale) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(cLocale);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  --running_;
  wake_.notify_all();
}

bool WorkerPool::shutDown(std::chrono::milliseconds grace) {
  std::unique_lock<std::mutex> lock(mutex_);
  stopping_ = true;
  for (auto& job : queue_) {
    job->cancel();
    job->finish();
  }
  queue_.clear();
  for (auto& job : inHand_) job->cancel();
  wake_.notify_all();
  if (!wake_.wait_for(lock, grace, [&] { return running_ == 0; })) return false;
  std::vector<std::thread> ended = std::move(threads_);
  threads_.clear();
  lock.unlock();
  for (std::thread& t : ended) t.join();
  return true;
}

}  // namespace playroom
