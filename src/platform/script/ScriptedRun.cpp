// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/script/ScriptedRun.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/parts/TextLabel.h"
#include "platform/engine/UISystem.h"
#include "platform/script/StateDump.h"
#include "platform/base/PlainText.h"
#include "platform/base/StopSignals.h"
#include "platform/base/DataFile.h"

#include <SDL_keyboard.h>

namespace playroom {

namespace {
// Plays a text script against the engine. run() first has parse() turn the whole script into
// commands, then checks the length of the waits, and only then hands the commands one by one to
// execute(). Commands act by queueing input and then calling frame(), which lets the game take it
// in; each frame goes through there, so a stop signal is noticed between any two. Faults travel as
// ScriptFault and signals as Interrupted, and run() turns both into exit codes.
struct ScriptFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The one place that gives script faults their form. It does not return, so callers may use the
// checked value right after it.
[[noreturn]] void fault(int line, const std::string& reason) {
  throw ScriptFault("script:" + std::to_string(line) + ": " + reason);
}

double number(const std::string& word, int line, const char* what) {
  std::optional<double> v = parseDecimal(word);
  if (!v) fault(line, std::string("expected ") + what + ", got \"" + excerpt(word) + "\"");
  return *v;
}

// The number of frames a wait of the given seconds takes at frame time dt, as a double
// (so that no conversion can overflow).
double framesOf(double seconds, double dt) { return std::ceil(seconds / dt); }

// Interrupted by a stop signal (StopSignals.h).
struct Interrupted {
  // Not derived from std::exception, so a handler for that type does not catch it on the way to
  // run().
  int signal;
};

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  // A string of blanks only has no first position; it is caught here before substr could throw on
  // npos.
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Whether a label on the button's object or a descendant (a key's "Text") reads text.
bool hasLabel(const GameObject& o, const std::string& text) {
  // The text must match exactly. The object's own label is tried before its children, and children
  // that no longer exist are skipped.
  if (auto* l = o.get<TextLabel>(); l && l->text == text) return true;
  for (GameObject* c : o.children())
    if (c->exists() && hasLabel(*c, text)) return true;
  return false;
}
}  // namespace

ScriptedRun::ScriptedRun(Engine& engine, double dt, FrameFn runFrame, ShotFn shot)
    : engine_(engine), dt_(dt), runFrame_(std::move(runFrame)), shot_(std::move(shot)) {}

std::vector<ScriptedRun::Command> ScriptedRun::parse(std::istream& in) {
  std::vector<Command> out;
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    // "type" takes its text from raw, not from the trimmed copy, so the carriage return of a CRLF
    // line would otherwise be typed too.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string t = trim(raw);
    if (t.empty() || t[0] == '#') continue;
    size_t sp = t.find_first_of(" \t");
    Command c{line, t.substr(0, sp), "", 0, 0};
    std::string rest = sp == std::string::npos ? "" : t.substr(sp + 1);
    if (c.name == "type") {
      // The text is the rest of the line as written, comment signs and spaces included.
      size_t at = raw.find("type") + 4;
      // at is just past the word, and exactly one separator is skipped: "type  hi" with two spaces
      // types " hi". A bare "type" gives an empty text.
      c.text = at < raw.size() ? raw.substr(at + 1) : "";
      out.push_back(c);
      continue;
    }
    // Reached by the commands other than "type". The cut is made at the first "#" wherever it
    // stands, so a click target or a shot path cannot contain one.
    if (size_t hash = rest.find('#'); hash != std::string::npos) rest = rest.substr(0, hash);
    rest = trim(rest);
    std::istringstream words(rest);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    auto want = [&](size_t n, const char* usage) {
      if (w.size() != n) fault(line, std::string("usage: ") + usage);
    };
    if (c.name == "frames") {
      want(1, "frames N");
      std::optional<uint64_t> n = parseDigits(w[0]);
      if (!n) fault(line, "expected a whole number of frames, got \"" + excerpt(w[0]) + "\"");
      // Compared as an integer before the conversion; a number within the limit fits a double
      // exactly.
      if (*n > static_cast<uint64_t>(kMaxFrames)) fault(line, "at most " + std::to_string(kMaxFrames) + " frames in one command");
      c.a = static_cast<double>(*n);
    } else if (c.name == "wait") {
      want(1, "wait SECONDS");
      c.a = number(w[0], line, "seconds");
      // The upper limit depends on the frame time, which this static parser does not know, so
      // run() checks it.
      if (c.a < 0) fault(line, "seconds may not be negative");
    } else if (c.name == "key") {
      want(1, "key NAME");
      if (!knownKey(w[0])) fault(line, "unknown key \"" + excerpt(w[0]) + "\" (names as SDL gives them, in lower case: escape, space, a)");
      c.text = w[0];
    } else if (c.name == "click") {
      if (rest.empty()) fault(line, "usage: click PATH-OR-LABEL");
      // Takes the whole rest rather than one word, because labels and object names may contain
      // spaces.
      c.text = rest;
    } else if (c.name == "down" || c.name == "drag" || c.name == "up") {
      want(2, (c.name + " X Y").c_str());
      c.a = number(w[0], line, "a number X");
      c.b = number(w[1], line, "a number Y");
    } else if (c.name == "dump") {
      want(0, "dump");
    } else if (c.name == "shot") {
      if (rest.empty()) fault(line, "usage: shot PATH");
      c.text = rest;
    } else {
      fault(line, "unknown command \"" + excerpt(c.name) + "\"");
    }
    out.push_back(c);
  }
  return out;
}

void ScriptedRun::frame() {
  // Looked at before the frame runs, so that even a long wait ends within one frame of the signal.
  if (int sig = stopSignal()) throw Interrupted{sig};
  runFrame_();
}

GameObject* ScriptedRun::findButton(const std::string& arg) const {
  Scene* scene = engine_.scene();
  if (!scene) return nullptr;
  GameObject* byPath = nullptr;
  GameObject* byLabel = nullptr;
  // Goes through all objects even after a match by label, since a later match by path takes
  // precedence. Of several matches of one sort the first in scene order wins.
  scene->forEach([&](GameObject& o) {
    if (!o.activeInScene() || !o.get<Button>()) return;
    if (!byPath && o.path() == arg) byPath = &o;
    if (!byLabel && hasLabel(o, arg)) byLabel = &o;
  });
  return byPath ? byPath : byLabel;
}

void ScriptedRun::execute(const Command& c, std::ostream& out) {
  Input& in = engine_.input();
  if (c.name == "frames") {
    // The quit test stands in each loop, so that no frame runs once the game has asked to end.
    for (long i = 0; i < static_cast<long>(c.a) && !engine_.quitRequested(); ++i) frame();
  } else if (c.name == "wait") {
    double until = engine_.time().now() + c.a;
    // Bounded, in case game time stands still (a paused game); run() checked the size.
    long cap = static_cast<long>(framesOf(c.a, dt_)) * 4 + 10;
    // Waiting 1 second at a frame time of 0.25 takes 4 frames, so the cap is 4 * 4 + 10 = 26. The
    // 1e-9 absorbs rounding in the summed time, which could otherwise cost an extra frame.
    for (long i = 0; i < cap && engine_.time().now() + 1e-9 < until && !engine_.quitRequested(); ++i) frame();
  } else if (c.name == "type") {
    in.queueText(c.text);
    frame();
  } else if (c.name == "key") {
    in.setKeyHeld(c.text, true);
    frame();
    // Released after the frame, so the game sees the key down for that frame and up from the next
    // one.
    in.setKeyHeld(c.text, false);
  } else if (c.name == "click") {
    GameObject* b = findButton(c.text);
    if (!b) fault(c.line, "no active button \"" + excerpt(c.text) + "\"");
    Vec3 p = b->position();
    Vec2 screen = UISystem::uiToScreen({p.x, p.y});
    // Press and release go into separate frames, so the game sees them one after the other. The
    // position is worked out once, so the release lands where the press did even if the button
    // moves.
    in.queuePointer({PointerEvent::Down, screen});
    frame();
    if (engine_.quitRequested()) return;
    in.queuePointer({PointerEvent::Up, screen});
    frame();
  } else if (c.name == "down" || c.name == "drag" || c.name == "up") {
    // Looked up anew for each command, because the frames between commands may have changed the
    // scene or its camera.
    Camera* cam = engine_.scene() ? engine_.scene()->mainCamera() : nullptr;
    if (!cam) fault(c.line, "the scene has no main camera");
    Vec2 screen = cam->worldToScreen({static_cast<float>(c.a), static_cast<float>(c.b), 0});
    auto kind = c.name == "down" ? PointerEvent::Down : c.name == "up" ? PointerEvent::Up : PointerEvent::Move;
    in.queuePointer({kind, screen});
    frame();
  } else if (c.name == "dump") {
    out << dumpState(engine_).dump() << '\n' << std::flush;
  } else if (c.name == "shot") {
    std::string error;
    // With no shot function set, the command fails the same way as a shot that could not be
    // written.
    if (!shot_ || !shot_(c.text, &error))
      fault(c.line, "cannot write " + excerpt(c.text) + (error.empty() ? "" : ": " + excerpt(error, 200)));
  }
}

bool ScriptedRun::knownKey(const std::string& name) {
  // The window gives keys SDL's names in lower case (GameWindow::pumpEvents).
  SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  // SDL finds names regardless of case, so the name is turned back and compared: "escape" passes,
  // while "Escape" is refused.
  return k != SDLK_UNKNOWN && asciiLower(SDL_GetKeyName(k)) == name;
}

int ScriptedRun::run(std::istream& script, std::ostream& out, std::ostream& err) {
  try {
    std::vector<Command> commands = parse(script);
    // Done for the whole script before the first command, so a wait that is too long near the end
    // does not leave a half-played run. The comparison is between doubles, before execute()
    // converts to long.
    for (const Command& c : commands)
      if (c.name == "wait" && framesOf(c.a, dt_) > kMaxFrames)
        fault(c.line, "a wait of more than " + std::to_string(kMaxFrames) + " frames at this frame time");
    for (const Command& c : commands) {
      if (engine_.quitRequested()) break;
      execute(c, out);
    }
    return 0;
  } catch (const ScriptFault& f) {
    err << f.what() << '\n';
    return 2;
  } catch (const Interrupted& i) {
    out << std::flush;
    err << "playroom: stopped by signal " << i.signal << ", the rest of the script not run\n";
    // Follows the shell's convention: SIGTERM, 15, gives 143.
    return 128 + i.signal;
  }
}

int ScriptedRun::runFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  std::string why;
  std::optional<std::string> text = readDataFile(file, DataFileLimits::kScriptBytes, &why);
  if (!text) {
    err << "playroom: cannot read script " << excerpt(file.string(), 200) << ": " << why << '\n';
    // The same code as for a bad script, so a caller sees one result for every script that cannot
    // be used.
    return 2;
  }
  std::istringstream in(*text);
  return run(in, out, err);
}

}  // namespace playroom
