// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/ScriptCall.h"

namespace playroom {

namespace {
// Waits are met within a microsecond, so that 30 frames of 1/60 s make half a second
// although their float sum is a hair short of it.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// One step of a routine, through the script guard: a step that throws ends the routine
// (it is done then), and the guard judges the exception.
void RoutineScheduler::step(Entry& e) {
  callScript(*e.owner, Hook::Routine, [&] {
    e.handle.resume();
    if (std::exception_ptr error = std::exchange(e.handle.promise().error, nullptr)) std::rethrow_exception(error);
  });
}

bool RoutineScheduler::ownerInPlay(const Behaviour* b) { return b->gameObject().inPlay(); }

bool RoutineScheduler::schedule(Entry& e, double now, uint64_t frame) {
  if (e.handle.done()) {
    e.handle.destroy();
    e.handle = {};
    return false;
  }
  auto& p = e.handle.promise();
  e.wakeAt = now + p.waitSeconds;
  e.wakeFrame = frame + 1;  // a wait always lasts at least until the next frame
  return true;
}

void RoutineScheduler::start(Behaviour& owner, Routine routine, double now, uint64_t frame) {
  Entry e{&owner, routine.release(), 0, 0};
  if (!e.handle) return;
  if (owner.switchedOff()) {
    e.handle.destroy();
    return;
  }
  step(e);
  if (!schedule(e, now, frame)) return;
  // Its first steps took the owner out of play (or it was never in play): it ends now,
  // as it would have had it been listed already.
  if (!ownerInPlay(&owner) || owner.switchedOff()) {
    e.handle.destroy();
    return;
  }
  // While resuming, entries_ must not grow: the loop holds an index into it.
  (resuming_ ? started_ : entries_).push_back(e);
}

void RoutineScheduler::resume(double now, uint64_t frame) {
  resuming_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].handle || entries_[i].cancelled) continue;
    if (!ownerInPlay(entries_[i].owner)) {
      entries_[i].cancelled = true;
      continue;
    }
    if (frame < entries_[i].wakeFrame || now + kTimeSlack < entries_[i].wakeAt) continue;
    step(entries_[i]);
    if (!entries_[i].cancelled) schedule(entries_[i], now, frame);
  }
  resuming_ = false;
  for (Entry& e : entries_)
    if (e.handle && e.cancelled) {
      e.handle.destroy();
      e.handle = {};
    }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  for (Entry& e : started_)
    if (!e.cancelled) entries_.push_back(e);
    else e.handle.destroy();
  started_.clear();
}

size_t RoutineScheduler::count(const Behaviour* owner) const {
  size_t n = 0;
  for (const auto* list : {&entries_, &started_})
    for (const Entry& e : *list) n += e.handle && !e.cancelled && (!owner || e.owner == owner);
  return n;
}

void RoutineScheduler::stop(const Behaviour* owner) {
  for (auto* list : {&entries_, &started_}) {
    for (Entry& e : *list) {
      if (!e.handle || (owner && e.owner != owner)) continue;
      if (resuming_) {
        e.cancelled = true;  // the resume loop ends it once no routine is running
      } else {
        e.handle.destroy();
        e.handle = {};
      }
    }
    if (!resuming_) std::erase_if(*list, [](const Entry& e) { return !e.handle; });
  }
}

}  // namespace playroom
