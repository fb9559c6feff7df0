// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a run from a script, one command per line ("#" starts a comment):
//   frames N | wait S | type TEXT | key NAME | click PATH-OR-LABEL
//   down X Y | drag X Y | up X Y  (world point of the main camera) | dump | shot PATH
// The whole script is checked before the first frame; a bad line, or a command that
// cannot be carried out (no such button), stops with "script:LINE: reason", exit 2.
// The end of the script or the game quitting ends the run with exit 0; a stop signal
// (StopSignals.h) ends it at once with 128 + the signal.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace playroom {

class Engine;
class GameObject;

class ScriptedRun {
 public:
  using FrameFn = std::function<void()>;
  using ShotFn = std::function<bool(const std::filesystem::path&, std::string* error)>;

  // One command runs at most this many frames (about 4.6 hours of game at 60 a second).
  static constexpr long kMaxFrames = 1000000;

  ScriptedRun(Engine& engine, double dt, FrameFn runFrame, ShotFn shot);
  // Returns the exit code; dumps go to out, errors to err.
  int run(std::istream& script, std::ostream& out, std::ostream& err);
  // The same for a script file (a regular file of bounded size, see DataFile.h).
  int runFile(const std::filesystem::path& script, std::ostream& out, std::ostream& err);
  // Whether NAME is a key name the window can report.
  static bool knownKey(const std::string& name);

  struct Command {
    int line;
    std::string name, text;
    double a = 0, b = 0;
  };
  // Parses one script; throws std::runtime_error("script:LINE: reason").
  static std::vector<Command> parse(std::istream& script);

 private:
  void frame();
  void execute(const Command& c, std::ostream& out);
  GameObject* findButton(const std::string& arg) const;

  Engine& engine_;
  double dt_;
  FrameFn runFrame_;
  ShotFn shot_;
};

}  // namespace playroom
