// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped scene replays exactly: its recorded script gives byte-identical dumps in
// two processes, and the digest committed in tests/determinism/digests.txt. A change
// of behaviour made on purpose is recorded with tools/update_digests.sh.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Replays recorded scripts through the playroom binary and compares what it prints. The run helper
// returns a command's stdout and ignores its exit status, so a failure shows only as empty or
// different text. One test pairs scene files with scripts by their two leading digits; the other
// runs each script with a fixed seed and looks its digest up in the table committedDigests reads.
std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

std::map<std::string, std::string> committedDigests() {
  std::map<std::string, std::string> d;
  std::ifstream in(fs::path(PLAYROOM_TEST_DIR) / "determinism" / "digests.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string scene, digest;
    words >> scene >> digest;
    // The key stays text with its leading zero, such as "03", to match a script's file name.
    d[scene] = digest;
  }
  return d;
}

TEST(Determinism, EverySceneHasARecordedScript) {
  std::regex sceneName(R"((\d\d)_.*\.json)");
  for (const auto& e : fs::directory_iterator(fs::path(PLAYROOM_DATA_DIR) / "scenes")) {
    std::smatch m;
    std::string name = e.path().filename().string();
    if (!std::regex_match(name, m, sceneName)) continue;
    EXPECT_TRUE(fs::exists(fs::path(PLAYROOM_TEST_DIR) / "determinism" / (m[1].str() + ".script")))
        << "record tests/determinism/" << m[1] << ".script for " << name;
  }
}

TEST(Determinism, TwoRunsGiveTheSameDumpsAndTheCommittedDigest) {
  auto digests = committedDigests();
  for (const auto& e : fs::directory_iterator(fs::path(PLAYROOM_TEST_DIR) / "determinism")) {
    if (e.path().extension() != ".script") continue;
    std::string n = e.path().stem().string();
    // stoi turns "03" into 3 for the argument, while n keeps the zero for the digest lookup.
    std::string cmd = std::string(PLAYROOM_BINARY) + " --headless --seed 7 --scene " + std::to_string(std::stoi(n)) +
                      " --script " + e.path().string();
    std::string first = run(cmd), second = run(cmd);
    // Two runs that both print nothing would compare equal below.
    ASSERT_FALSE(first.empty()) << n;
    EXPECT_EQ(first, second) << "scene " << n << " does not replay exactly";
    std::string digest = run(cmd + " | sha256sum | cut -d' ' -f1");
    // Removes the newline that cut leaves at the end.
    digest.erase(digest.find_last_not_of("\n") + 1);
    // A script without a committed line gets an empty entry here, so it fails too.
    EXPECT_EQ(digest, digests[n]) << "scene " << n
                                  << " behaves differently from its recorded run; if that is meant, run "
                                     "tools/update_digests.sh and commit tests/determinism/digests.txt";
  }
}

}  // namespace
