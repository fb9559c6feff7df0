// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line options of the playroom binary.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/ScreenSpace.h"

namespace playroom {

struct AppOptions {
  // Limits: the shortest frame time (a wait of one second is then 10,000 frames) and
  // the biggest window (an 8K screen).
  static constexpr double kMinDt = 0.0001;
  static constexpr uint64_t kMaxWidth = 7680, kMaxHeight = 4320;

  bool headless = false;
  int scene = 0;
  uint64_t seed = 1;
  double dt = 1.0 / 60.0;
  std::optional<double> fixedDt;  // --dt given: frames take exactly this long, also in a window
  std::string script;
  bool fullscreen = false;
  int width = kFrameWidth, height = kFrameHeight;
  std::string dataDir;
  std::string profileDir;  // --profile: the settings and progress kept in this folder
  std::string renderer = "auto";  // auto, software, gpu
  bool firstFrameExit = false;    // quit after the first drawn frame (start-up benchmark)
  bool help = false;              // --help: the usage on stdout, nothing else
  bool version = false;           // --version
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws UsageError with a one-line reason.
AppOptions parseOptions(int argc, char** argv);
extern const char* const kUsage;
// What --help prints: the usage, then each option and variable explained.
extern const char* const kHelp;

}  // namespace playroom
