// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timed routines as C++20 coroutines. A script writes
//     Routine DelayTimeEnd() { co_await WaitSeconds{0.5}; ...; }
// and starts it with startRoutine(DelayTimeEnd()). The routine runs at once up to its
// first wait, then resumes in the routine phase of a later frame. It ends with its last
// step, or when its script's object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <utility>

namespace playroom {

class Routine {
 public:
  struct promise_type {
    // What the routine asked for at its last suspension.
    double waitSeconds = 0;
    bool waitFrame = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A step that throws ends the routine; the scheduler hands the exception to the
    // script guard (ScriptCall.h), which tells a missing reference from a fault.
    void unhandled_exception() noexcept { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// co_await WaitSeconds{s}: resume once s more seconds of game time have passed.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitSeconds = seconds;
    h.promise().waitFrame = false;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitSeconds = 0;
    h.promise().waitFrame = true;
  }
  void await_resume() const noexcept {}
};

}  // namespace playroom
