// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in a scene file that reach the physics engine, the camera or drawing, far
// beyond any scene's: each case is a load error naming the file and the JSON path, or a
// scene that plays its recorded script to the end. The engine asserts on such values
// (an abort) or searches without end (a hang), so each run is a process of its own,
// watched for time and memory.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "CliSupport.h"

namespace {

using namespace playroom::cli;
using nlohmann::json;

struct Bounded {
  int code = -1;        // exit code, or -1 when killed or stopped by a signal
  int signal = 0;
  bool timedOut = false;
  long maxRssKb = 0;
  double seconds = 0;
  std::string out;
};

// Runs the binary with args (split at spaces), output to a file, killed after limit.
Bounded runBounded(const std::vector<std::string>& args, const fs::path& outFile, std::chrono::seconds limit) {
  Bounded b;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char*> argv{const_cast<char*>(PLAYROOM_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(PLAYROOM_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() - start > limit) {
      b.timedOut = true;
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  b.maxRssKb = usage.ru_maxrss;
  if (WIFEXITED(status)) b.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) b.signal = WTERMSIG(status);
  std::ifstream in(outFile);
  b.out.assign(std::istreambuf_iterator<char>(in), {});
  return b;
}

// The end of a long output, where the reason stands.
std::string excerptOf(const std::string& out) { return out.size() > 2000 ? "..." + out.substr(out.size() - 2000) : out; }

// "/objects/4/body/linearDamping" as the loader names the spot: objects[4].body.linearDamping.
std::string dotted(const std::string& pointer) {
  std::string out, token;
  std::stringstream parts(pointer.substr(1));
  while (std::getline(parts, token, '/')) {
    bool index = !token.empty() && token.find_first_not_of("0123456789") == std::string::npos;
    out += index ? "[" + token + "]" : (out.empty() ? "" : ".") + token;
  }
  return out;
}

struct Patch {
  const char* pointer;
  const char* value;  // JSON
};

struct ValueCase {
  const char* name;
  int scene;
  const char* file;  // under scenes/
  std::vector<Patch> patches;
  const char* reason;  // the load error's reason, at the first patch's path; null: plays
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class HostileSceneValues : public ::testing::TestWithParam<ValueCase> {};

// The seconds and memory a run may take: a busy machine and a sanitizer build are far
// slower than a normal run, and an endless search never ends at all.
constexpr std::chrono::seconds kTimeLimit{240};
constexpr long kMemoryLimitKb = 1024 * 1024;

TEST_P(HostileSceneValues, StopWithTheSpotOrPlay) {
  const ValueCase& c = GetParam();
  TempDir t;
  std::ifstream shipped(fs::path(PLAYROOM_DATA_DIR) / "scenes" / c.file);
  json scene = json::parse(shipped);
  for (const Patch& p : c.patches) scene[json::json_pointer(p.pointer)] = json::parse(p.value);
  // Only the changed scene: prefabs, art and the other scenes come from the shipped data.
  t.write(std::string("data/scenes/") + c.file, scene.dump(1));
  // The scene's recorded play (start, typing, drags, painting), then a frame drawn.
  std::ifstream recorded(fs::path(PLAYROOM_TEST_DIR) / "determinism" / (std::string(c.scene < 10 ? "0" : "") + std::to_string(c.scene) + ".script"));
  std::string script(std::istreambuf_iterator<char>(recorded), {});
  auto scriptFile = t.write("play.script", script + "\nshot " + (t.path() / "end.png").string() + "\n");

  Bounded r = runBounded({"--headless", "--data", (t.path() / "data").string(), "--scene", std::to_string(c.scene),
                          "--script", scriptFile.string()},
                         t.path() / "out.txt", kTimeLimit);
  EXPECT_FALSE(r.timedOut) << "still running after " << r.seconds << " s";
  EXPECT_EQ(r.signal, 0) << "stopped by signal " << r.signal << ": " << excerptOf(r.out);
  EXPECT_LT(r.maxRssKb, kMemoryLimitKb);
  EXPECT_EQ(r.out.find("runtime error"), std::string::npos) << excerptOf(r.out);
  if (c.reason) {
    EXPECT_EQ(r.code, 1) << excerptOf(r.out);
    std::string spot = std::string("data/scenes/") + c.file + ": " + dotted(c.patches.front().pointer) + ": " + c.reason;
    EXPECT_NE(r.out.find(spot), std::string::npos) << "expected \"" << spot << "\" in: " << excerptOf(r.out);
  } else {
    EXPECT_EQ(r.code, 0) << excerptOf(r.out);
    EXPECT_TRUE(fs::exists(t.path() / "end.png")) << excerptOf(r.out);
  }
  std::cout << c.name << ": " << r.seconds << " s, " << r.maxRssKb / 1024 << " MB\n";
}

// Cars and their wheels in the race, a page region of the coloring book, a hole of the
// shapes game; first the values found to abort or hang, then the largest sound ones.
constexpr const char* kRace = "10_word_race.json";
constexpr const char* kColoring = "14_coloring.json";
constexpr const char* kShapes = "15_shapes.json";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSceneValues,
    ::testing::Values(
        ValueCase{"NegativeDamping", 10, kRace, {{"/objects/4/body/linearDamping", "-1e10"}}, "must be from 0 to 1000"},
        ValueCase{"HugeWheel", 10, kRace, {{"/objects/4/children/1/collider/radius", "3e38"}}, "must be from 0 to 10000"},
        ValueCase{"HugeTrackCorner", 10, kRace, {{"/objects/1/children/1/children/0/collider/pieces/0/0", "[3e38, -2]"}},
                  "must be from -10000 to 10000, got [3e+38, -2]"},
        ValueCase{"HugeRegionSprite", 14, kColoring,
                  {{"/objects/1/children/0/children/0/children/0/children/0/sprite/size", "[3e38, 9.5]"}},
                  "must be from -10000 to 10000"},
        ValueCase{"HugePolygonCorner", 15, kShapes, {{"/objects/2/children/0/children/1/collider/points/0", "[3e38, 1]"}},
                  "must be from -10000 to 10000"},
        ValueCase{"NegativeFriction", 10, kRace, {{"/objects/4/collider/friction", "-5"}}, "must be from 0 to 100"},
        ValueCase{"HugeDensity", 10, kRace, {{"/objects/4/children/1/collider/density", "3e38"}}, "must be from 0 to 100000"},
        ValueCase{"HugeGravityScale", 10, kRace, {{"/objects/4/body/gravityScale", "3e38"}}, "must be from -100 to 100"},
        ValueCase{"FarWheelAnchor", 10, kRace, {{"/objects/4/wheelJoint/0/anchor", "[3e38, 0]"}}, "must be from -10000 to 10000"},
        ValueCase{"FarCar", 10, kRace, {{"/objects/4/pos", "[3e38, 0]"}}, "must be from -100000 to 100000"},
        ValueCase{"NegativeDampingRatio", 10, kRace, {{"/objects/4/wheelJoint/0/dampingRatio", "-10"}}, "must be from 0 to 100"},
        ValueCase{"NegativeFrequency", 10, kRace, {{"/objects/4/wheelJoint/1/frequency", "-6"}}, "must be from 0 to 1000"},
        ValueCase{"HugeCarSpeed", 10, kRace, {{"/objects/4/scripts/AICarController/speed", "3e38"}},
                  "must be from 0 to 100000"},
        ValueCase{"SpecklessBox", 10, kRace, {{"/objects/4/collider/size", "[1e-6, 0.36]"}}, "a box's sides must be at least 0.001"},
        ValueCase{"TinyCamera", 14, kColoring, {{"/objects/0/camera/orthographicSize", "1e-30"}}, "must be from 1 to 10000"},
        ValueCase{"BillionParticles", 15, kShapes, {{"/objects/3/particles/count", "2000000000"}}, "must be from 0 to 1000"},
        ValueCase{"SunBeyondTheWorld", 10, kRace, {{"/objects/0/backdrop/sunRadius", "1e30"}}, "must be from 0 to 10000"},
        // At the edges of the ranges: the scene plays on.
        ValueCase{"StiffestWheels", 10, kRace,
                  {{"/objects/4/wheelJoint/0/frequency", "1000"}, {"/objects/4/wheelJoint/0/dampingRatio", "100"},
                   {"/objects/4/wheelJoint/1/frequency", "0"}},
                  nullptr},
        ValueCase{"HeaviestWheel", 10, kRace,
                  {{"/objects/4/children/1/collider/density", "100000"}, {"/objects/4/collider/friction", "100"},
                   {"/objects/4/body/linearDamping", "1000"}, {"/objects/4/body/gravityScale", "100"}},
                  nullptr},
        ValueCase{"FastestCar", 10, kRace, {{"/objects/4/scripts/AICarController/speed", "100000"}}, nullptr},
        ValueCase{"CarAtTheWorldsEdge", 10, kRace, {{"/objects/4/pos", "[99999, 0]"}}, nullptr},
        ValueCase{"BiggestRegionSprite", 14, kColoring,
                  {{"/objects/1/children/0/children/0/children/0/children/0/sprite/size", "[10000, 10000]"}}, nullptr},
        ValueCase{"ClosestCamera", 15, kShapes, {{"/objects/0/camera/orthographicSize", "1"}}, nullptr},
        ValueCase{"ThousandHugeParticles", 15, kShapes,
                  {{"/objects/3/particles/count", "1000"}, {"/objects/3/particles/size", "1000"}}, nullptr}),
    [](const auto& info) { return info.param.name; });

}  // namespace
