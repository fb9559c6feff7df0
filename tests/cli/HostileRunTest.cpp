// SPDX-License-Identifier: GPL-3.0-or-later
// The binary given hostile command lines, scripts and machines: every case ends with a
// clear message and the right exit code, never undefined behaviour, a hang or a success
// that did not happen.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "CliSupport.h"

namespace {

using namespace playroom::cli;

// One refused command line. The args go through the shell unquoted, so spaces separate them and
// shell characters would take effect.
struct UsageCase {
  const char* name;
  const char* args;
  const char* message;
};
// GoogleTest finds this by the type of its argument. Without it a listing would show the raw bytes
// of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

// The plain TEST further down uses the same suite name without a clash, because the parameterised
// tests are registered as Cases/HostileOptions.
class HostileOptions : public ::testing::TestWithParam<UsageCase> {};

TEST_P(HostileOptions, AreUsageErrors) {
  Result r = runPlayroom(GetParam().args);
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
}

// The values sit at or far beyond a limit: 18446744073709551616 is 2^64, one more than 64 bits can
// hold, and 1e300 would pass as a floating-point number but is not made of digits alone.
// BinaryOption expects the bytes 01 and ff back as the visible text \x01\xff, so that raw control
// bytes do not reach the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileOptions,
    ::testing::Values(UsageCase{"HugeSeed", "--seed 1e300", "--seed expects a whole number of digits"},
                      UsageCase{"SeedAbove64Bits", "--seed 18446744073709551616", "--seed expects a whole number"},
                      UsageCase{"NegativeSeed", "--seed -1", "--seed expects a whole number"},
                      UsageCase{"HugeScene", "--scene 1e300", "--scene expects a whole number"},
                      UsageCase{"HugeWindow", "--window 1e300x100", "--window expects a whole number"},
                      UsageCase{"WindowBeyond8K", "--window 16384x16384", "--window expects a size from 160x100 to 7680x4320"},
                      UsageCase{"TinyFrameTime", "--dt 1e-300", "--dt expects seconds from 0.0001 to 1"},
                      UsageCase{"NanosecondFrames", "--dt 1e-9", "--dt expects seconds from 0.0001 to 1"},
                      UsageCase{"BinaryOption", "--\x01\xff", "unknown option \"--\\x01\\xff\""}),
    [](const auto& info) { return info.param.name; });

// The seed keeps all 64 bits: two seeds that a double would round together differ.
TEST(HostileOptions, SeedsAreExactUpTo64Bits) {
  TempDir t;
  auto script = t.write("s.txt", "dump\n");
  // The first is 2^64 - 1, the largest seed that fits. The second is 2^53 + 1, the first positive
  // whole number a double cannot hold.
  for (const char* seed : {"18446744073709551615", "9007199254740993"}) {
    Result r = runPlayroom(std::string("--headless --seed ") + seed + " --script " + script.string());
    EXPECT_EQ(r.code, 0) << seed << ": " << r.out;
  }
}

struct ScriptCase {
  const char* name;
  const char* args;  // before --script
  // TMP in this text stands for the test's temporary folder, whose path is known only at run time.
  const char* script;
  const char* message;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class HostileScripts : public ::testing::TestWithParam<ScriptCase> {};

// The whole script has to be checked before any of it runs, so an error on a later line also keeps
// the earlier commands from running.
TEST_P(HostileScripts, StopBeforeTheFirstFrame) {
  TempDir t;
  std::string script = GetParam().script;
  for (size_t at; (at = script.find("TMP")) != std::string::npos;) script.replace(at, 3, t.path().string());
  auto file = t.write("s.txt", script);
  Result r = runPlayroom(std::string("--headless ") + GetParam().args + " --script " + file.string());
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('{'), std::string::npos) << "nothing ran: " << r.out;
  EXPECT_FALSE(std::filesystem::exists(t.path() / "missing")) << "no folder is made";
}

// The limit counts frames and not seconds: wait 1000 at --dt 0.0001 is 1000 / 0.0001 = 10000000
// frames, ten times too many, while at 60 frames a second it would be 60000 and pass. 1000001 is
// one frame over.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileScripts,
    ::testing::Values(
        ScriptCase{"HugeFrameCount", "", "frames 1e30\ndump\n", "script:1: expected a whole number of frames, got \"1e30\""},
        ScriptCase{"TooManyFrames", "", "frames 1000001\ndump\n", "script:1: at most 1000000 frames in one command"},
        ScriptCase{"HugeWait", "", "wait 1e300\ndump\n", "script:1: a wait of more than 1000000 frames"},
        ScriptCase{"LongWaitAtShortFrames", "--dt 0.0001", "dump\nwait 1000\n", "script:2: a wait of more than 1000000 frames"},
        ScriptCase{"MisspeltKey", "", "key escpe\ndump\n", "script:1: unknown key \"escpe\""},
        ScriptCase{"BinaryBytes", "", "dump\n\x01\xfe\x1b[2J\n", "script:2: unknown command \"\\x01\\xfe\\x1b[2J\""},
        ScriptCase{"ShotIntoAMissingFolder", "", "shot TMP/missing/x.png\ndump\n", "script:1: cannot write"}),
    [](const auto& info) { return info.param.name; });

// A shot that cannot be written says so once: the path once, and this failure's reason
// only (no error left over from the audio device, which finds none here).
TEST(HostileScripts, AFailedShotSaysWhatFailedOnce) {
  TempDir t;
  // A folder that bears the picture's name: its parent exists, so the path looks usable, yet no
  // file can be written there.
  fs::create_directories(t.path() / "taken.png");
  auto file = t.write("s.txt", "frames 1\nshot " + (t.path() / "taken.png").string() + "\n");
  Result r = runPlayroom("--headless --script " + file.string(), "SDL_AUDIODRIVER=none");
  EXPECT_EQ(r.code, 2) << r.out;
  // Only this line is examined, up to its newline. If the message is absent, substr throws and the
  // test fails.
  std::string line = r.out.substr(r.out.find("script:2: cannot write"));
  line = line.substr(0, line.find('\n'));
  size_t first = line.find("taken.png");
  ASSERT_NE(first, std::string::npos) << line;
  EXPECT_EQ(line.find("taken.png", first + 1), std::string::npos) << line;
  EXPECT_EQ(line.find("audio"), std::string::npos) << line;
  // The line must be longer than the fixed text, the path and two characters of separator, so some
  // reason has to follow. For a path of 40 characters that is more than 23 + 40 + 2 = 65.
  EXPECT_GT(line.size(), std::string("script:2: cannot write ").size() + (t.path() / "taken.png").string().size() + 2)
      << "with a reason: " << line;
}

// Pictures that cannot be drawn: each is named once on stderr and the frame is drawn
// without it; nothing is kept of them (a leak-checking build fails the run otherwise).
TEST(HostileScripts, BadArtIsNamedAndLeavesNothingBehind) {
  TempDir t;
  // The length is given because the bytes include zeros: built from the literal alone, the string
  // would end at the first of them.
  t.write("data/art/cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0cut", 33));
  t.write("data/art/words.svg", "hello");
  t.write("data/art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)");
  t.write("data/art/cut.svg", R"(<svg viewBox="0 0 10 10"><path d="M0 0 L)");
  std::string objects = R"({"name": "Main Camera", "camera": {}})";
  int i = 0;
  // words.svg is used by two objects but may be reported only once, so a picture that failed must
  // not be reported again for its second user.
  for (const char* art : {"cut.png", "words.svg", "sizeless.svg", "cut.svg", "words.svg"})
    objects += R"(, {"name": "O)" + std::to_string(i) + R"(", "pos": [)" + std::to_string(i++ * 2 - 4) +
               R"(, 0], "sprite": {"picture": "file:art/)" + art + R"(", "size": [1.5, 1.5]}})";
  t.write("data/scenes/00_menu.json", R"({"objects": [)" + objects + "]}");
  auto file = t.write("s.txt", "frames 1\nshot " + (t.path() / "x.png").string() + "\n");
  Result r = runPlayroom("--headless --data " + (t.path() / "data").string() + " --script " + file.string());
  // Bad art is no error of the run: the exit code stays 0 and the shot is still written, unlike
  // bad scene data, which ends the run with 1.
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(fs::exists(t.path() / "x.png"));
  for (const char* art : {"cut.png", "words.svg", "sizeless.svg", "cut.svg"}) {
    size_t at = r.out.find(art);
    EXPECT_NE(at, std::string::npos) << art << ": " << r.out;
    EXPECT_EQ(r.out.find(art, at + 1), std::string::npos) << art << " named once: " << r.out;
  }
}

TEST(HostileScripts, OnlyARegularFileIsAScript) {
  TempDir t;
  // Opening a pipe that has no writer blocks, and /dev/zero never ends, so the binary has to look
  // at the kind of file before it reads. Otherwise this test would hang along with it.
  ASSERT_EQ(mkfifo((t.path() / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string path, reason;
  };
  for (const Case& c : {Case{t.path().string(), "is a folder, not a file"},
                        Case{"/dev/zero", "is not a regular file"},
                        Case{(t.path() / "pipe").string(), "is not a regular file"},
                        Case{(t.path() / "none").string(), "No such file or directory"}}) {
    Result r = runPlayroom("--headless --script " + c.path);
    EXPECT_EQ(r.code, 2) << c.path << ": " << r.out;
    EXPECT_NE(r.out.find("cannot read script " + c.path + ": " + c.reason), std::string::npos) << r.out;
  }
}

// A broken game scene ends the run, in a window and headless, naming the scene: the
// check of every scene runs beside the start, and the run ends once it is over.
TEST(HostileInstall, ABrokenGameSceneFailsAtStart) {
  TempDir t;
  t.write("data/scenes/00_menu.json", R"({"objects": [{"name": "Menu"}]})");
  // The menu is valid and is the scene that starts, so the only way to meet this fault is to check
  // scenes that are not being played.
  t.write("data/scenes/03_words.json", R"({"objects": [{"name": "Word", "pos": "left"}]})");
  auto script = t.write("s.txt", "dump\n");
  std::string data = " --data " + (t.path() / "data").string();
  for (const std::string& args : {"--headless --script " + script.string() + data, "--first-frame-exit" + data}) {
    Result r = runPlayroom(args);
    EXPECT_EQ(r.code, 1) << args << ": " << r.out;
    EXPECT_NE(r.out.find("data/scenes/03_words.json: objects[0].pos: expected [x, y]"), std::string::npos) << r.out;
  }
}

TEST(HostileInstall, ADamagedFontIsNamed) {
  TempDir t;
  // All three files exist, so the "font not found" error cannot come first. Their content is no
  // font, and the bold one is the one reported.
  for (const char* f : {"Andika-Bold.ttf", "Andika-Regular.ttf", "NotoColorEmoji.ttf"})
    t.write(std::string("fonts/") + f, std::string(4000, '\x17'));
  Result r = runPlayroom("--first-frame-exit", "PLAYROOM_FONT_DIR=" + (t.path() / "fonts").string());
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("cannot read font " + (t.path() / "fonts").string() + "/Andika-Bold.ttf"), std::string::npos)
      << r.out;
}

// Without a display SDL would fall back to a driver that shows nothing.
TEST(HostileMachine, NoDisplayIsAnErrorWithoutHeadless) {
  // runPlayroom puts env before this text, so each -u removes a variable. SDL_VIDEODRIVER goes
  // too, since a driver named there could open a window without a display.
  Result r = runPlayroom("--first-frame-exit", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("no display to show the window on"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

// Starts the binary with stdout on a pipe; stopAfterFirstLine sends the signal once the
// first dump is out and returns the exit code and everything it printed.
struct Stopped {
  // Stays -1 when no pipe could be made, and is also -1 when the program was killed by the signal
  // instead of exiting by itself.
  int code = -1;
  std::string out;
};
// The child becomes the binary with its stdout on the pipe, and the parent reads until that
// closes. The binary must flush its first dump at once, as output to a pipe is otherwise held back
// and the signal would come too late.
Stopped stopAfterFirstLine(const std::vector<std::string>& args, int sig) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    // execv needs the program name first and a null pointer last. The pointers lead into args,
    // which outlives the call.
    std::vector<char*> argv{const_cast<char*>(PLAYROOM_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(PLAYROOM_BINARY, argv.data());
    // Reached only when execv failed. _exit leaves without running the test program's exit
    // handlers or flushing its copied buffers a second time.
    _exit(127);
  }
  // While the parent kept its own write end open, read would never report the end and the loop
  // below would not stop.
  close(fds[1]);
  Stopped s;
  char c;
  bool signalled = false;
  // Reading byte by byte lets the signal go out as soon as the first newline arrives. The loop
  // then goes on to collect whatever is still printed.
  while (read(fds[0], &c, 1) == 1) {
    s.out += c;
    if (c == '\n' && !signalled) {
      kill(pid, sig);
      signalled = true;
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return s;
}

TEST(HostileMachine, AnInterruptedScriptedRunExitsWith128PlusTheSignal) {
  TempDir t;
  // The last argument 0 keeps a driver that is already set. The child inherits both variables
  // through execv.
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // the window runs need no display
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The long stretch of frames leaves time for the signal to land in the middle. The second dump
  // would appear only if the run had carried on to its end.
  auto script = t.write("s.txt", "dump\nframes 1000000\ndump\n").string();
  for (int sig : {SIGTERM, SIGINT}) {
    for (bool headless : {true, false}) {
      std::vector<std::string> args{"--script", script};
      if (headless) args.insert(args.begin(), "--headless");
      Stopped s = stopAfterFirstLine(args, sig);
      // For SIGTERM, 15, this is 143 and for SIGINT, 2, it is 130. The binary has to catch the
      // signal and exit by itself, as death by the signal would give -1.
      EXPECT_EQ(s.code, 128 + sig) << strsignal(sig) << (headless ? " headless" : " window");
      EXPECT_EQ(std::count(s.out.begin(), s.out.end(), '\n'), 1) << "only the dump before the signal: " << s.out;
    }
  }
}

}  // namespace
