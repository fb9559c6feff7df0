// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

#include <optional>

#include "platform/base/PlainText.h"

namespace playroom {

// Turns the command line into one AppOptions in a single pass from left to right, so a repeated
// option keeps its last value. Each value is checked as it is met, and the first bad one ends the
// parse with a UsageError; only the rule tying --headless to --script waits until the loop is
// over. The parser does not read the two texts, so a changed option or limit must be changed in
// them by hand.
const char* const kUsage =
    "usage: playroom [--scene N] [--fullscreen] [--window WxH] [--data DIR] [--profile DIR] [--renderer auto|software|gpu]\n"
    "       playroom --headless [--scene N] [--seed S] [--dt SECONDS] [--profile DIR] --script FILE\n"
    "       (a --script without --headless drives the real window)\n";

const char* const kHelp =
    "Learning games for young children: typing, matching and coloring.\n"
    "\n"
    "  --scene N           start in game N (1 to 15) instead of the menu (0)\n"
    "  --fullscreen        start in full screen (F11 toggles it)\n"
    "  --window WxH        window size in pixels (default 1280x800)\n"
    "  --data DIR          scenes and pictures from DIR; what it lacks comes from the installed data\n"
    "  --profile DIR       keep the settings and progress in DIR (a scripted run keeps\n"
    "                      nothing without it)\n"
    "  --renderer R        auto, software or gpu\n"
    "  --headless          no window: run the --script at a fixed frame time\n"
    "  --seed S            random seed (default 1)\n"
    "  --dt SECONDS        frame time (default 1/60)\n"
    "  --script FILE       scripted input, one command a line (see the man page)\n"
    "  -h, --help          this text\n"
    "  --version           the version\n"
    "\n"
    "Environment: PLAYROOM_DATA (as --data), PLAYROOM_FONT_DIR (a folder with the fonts).\n"
    "Kept: the settings in $XDG_CONFIG_HOME/playroom/settings.json (~/.config/playroom),\n"
    "the progress in $XDG_DATA_HOME/playroom/progress.json (~/.local/share/playroom);\n"
    "delete a file to reset it.\n";

namespace {
// Whole numbers are decimal digits only: "1e3" or "-1" is refused rather than converted,
// and a seed keeps all its 64 bits.
uint64_t toWhole(const std::string& flag, const std::string& v) {
  std::optional<uint64_t> n = parseDigits(v);
  if (!n) throw UsageError(flag + " expects a whole number of digits, got \"" + excerpt(v) + "\"");
  return *n;
}
}  // namespace

AppOptions parseOptions(int argc, char** argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto arg = [&]() -> const char* {
      if (i + 1 >= argc) throw UsageError(a + " needs a value");
      // Moves the loop's own index, so the value is not read as an option next. It is taken as it
      // stands, even when it begins with dashes.
      return argv[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--first-frame-exit") o.firstFrameExit = true;
    else if (a == "--scene") {
      uint64_t n = toWhole(a, arg());
      // Checked at 64 bits, before the cast to int could cut a huge number down to a valid one.
      if (n > 99) throw UsageError("--scene expects a scene number from 0 to 99");
      o.scene = static_cast<int>(n);
    } else if (a == "--seed") {
      o.seed = toWhole(a, arg());
    } else if (a == "--dt") {
      std::string v = arg();
      std::optional<double> d = parseDecimal(v);
      if (!d || *d < AppOptions::kMinDt || *d > 1) throw UsageError("--dt expects seconds from 0.0001 to 1, got \"" + excerpt(v) + "\"");
      o.dt = *d;
      // Set only here, so a run without --dt has the default dt but an empty fixedDt.
      o.fixedDt = o.dt;
    } else if (a == "--script") o.script = arg();
    else if (a == "--data") o.dataDir = arg();
    else if (a == "--profile") {
      o.profileDir = arg();
      // An empty folder would look to openProfile as if --profile had not been given.
      if (o.profileDir.empty()) throw UsageError("--profile expects a folder");
    }
    else if (a == "--renderer") {
      o.renderer = arg();
      if (o.renderer != "auto" && o.renderer != "software" && o.renderer != "gpu")
        throw UsageError("--renderer expects auto, software or gpu");
    } else if (a == "--window") {
      std::string v = arg();
      // Splits at the first x: 1280x800 gives x = 4, then "1280" and "800". A second x stays in
      // the height, where toWhole refuses it.
      size_t x = v.find('x');
      if (x == std::string::npos) throw UsageError("--window expects WIDTHxHEIGHT, e.g. 1280x800");
      uint64_t w = toWhole(a, v.substr(0, x)), h = toWhole(a, v.substr(x + 1));
      if (w < 160 || h < 100 || w > AppOptions::kMaxWidth || h > AppOptions::kMaxHeight)
        throw UsageError("--window expects a size from 160x100 to " + std::to_string(AppOptions::kMaxWidth) + "x" + std::to_string(AppOptions::kMaxHeight));
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option after --help is still an error.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      throw UsageError("unknown option \"" + excerpt(a) + "\"");
    }
  }
  // Comes before the --script rule, so --headless --help needs no script.
  if (o.help || o.version) return o;
  if (o.headless && o.script.empty()) throw UsageError("--headless needs --script FILE");
  return o;
}

}  // namespace playroom
