// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the running timed routines of one scene and resumes them in the frame's routine
// phase. Routines of a script whose object is out of play are ended, not paused.
#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace playroom {

class Behaviour;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler() { clear(); }

  // Runs the routine up to its first wait; keeps it if it is not done.
  void start(Behaviour& owner, Routine routine, double now, uint64_t frame);
  // Resumes every routine whose wait is over (time in game seconds, frame number).
  void resume(double now, uint64_t frame);
  // Ends the routines of one script (all of them when owner is null).
  void stop(const Behaviour* owner);
  void clear() { stop(nullptr); }
  // Running routines (of one script, or all of them when owner is null).
  size_t count(const Behaviour* owner = nullptr) const;

 private:
  struct Entry {
    Behaviour* owner;
    Routine::Handle handle;
    double wakeAt;
    uint64_t wakeFrame;
    bool cancelled = false;  // stopped while the scheduler was resuming
  };
  // Returns false when the routine has finished (and has been destroyed).
  static bool schedule(Entry& e, double now, uint64_t frame);
  static bool ownerInPlay(const Behaviour* b);
  static void step(Entry& e);

  std::vector<Entry> entries_;
  std::vector<Entry> started_;  // routines started while resuming, merged afterwards
  bool resuming_ = false;
};

}  // namespace playroom
