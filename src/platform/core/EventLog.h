// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happened during a run, in order, across scene loads: scene load requests, calls
// to the advertising client, sounds and particle effects played, the quit. Scripted runs
// print it in their dump, and tests read it.
#include <cstdint>
#include <string>
#include <vector>

namespace playroom {

struct Event {
  uint64_t frame;
  std::string type;    // load, removeBanner, interstitial, sound, particles, quit
  int scene = -1;      // load
  std::string object;  // sound, particles: path of the object that played
};

class EventLog {
 public:
  void add(Event e) { events_.push_back(std::move(e)); }
  const std::vector<Event>& all() const { return events_; }
  void clear() { events_.clear(); }
  // Off in interactive play, where nobody reads the log and it would only grow.
  bool enabled = true;

 private:
  std::vector<Event> events_;
};

}  // namespace playroom
