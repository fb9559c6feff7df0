// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped scene replays exactly: its recorded script gives byte-identical dumps in
// two processes, and the digests committed in tests/determinism/digests.txt. A change
// of behaviour made on purpose is recorded with tools/update_digests.sh.
//
// A mismatch names the scene and the first dump (by its frame) whose digest differs.
// The dumps of the last run that matched are kept in the build tree; with them the test
// prints what differs in that dump, object by object.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

std::vector<std::string> lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Scene -> its digest line's words: scene, whole digest, then FRAME:DIGEST per dump.
std::map<std::string, std::vector<std::string>> committedDigests() {
  std::map<std::string, std::vector<std::string>> d;
  std::ifstream in(fs::path(PLAYROOM_TEST_DIR) / "determinism" / "digests.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> w = words(line);
    if (!w.empty()) d[w[0]] = w;
  }
  return d;
}

// The digest line of dumps in a file, made by the tool that records them.
std::vector<std::string> digestsOf(const std::string& scene, const fs::path& dumps) {
  return words(run("bash " + (fs::path(PLAYROOM_SOURCE_DIR) / "tools" / "update_digests.sh").string() + " --line " +
                   scene + " " + dumps.string()));
}

std::string shortened(std::string s, size_t n = 400) {
  if (s.size() > n) s = s.substr(0, n) + "...";
  return s;
}

// Each piece of a dump: each top-level field, each object by its path.
std::map<std::string, nlohmann::json> piecesOf(const std::string& dumpLine) {
  std::map<std::string, nlohmann::json> pieces;
  nlohmann::json dump = nlohmann::json::parse(dumpLine, nullptr, false);
  if (dump.is_discarded() || !dump.is_object()) return {{"(the line)", dumpLine}};
  for (auto& [key, value] : dump.items()) {
    if (key != "objects") {
      pieces[key] = value;
      continue;
    }
    for (const auto& o : value) pieces["objects/" + o.value("path", std::string("?"))] = o;
  }
  return pieces;
}

std::string valueAt(const nlohmann::json& j, const std::string& pointer) {
  nlohmann::json::json_pointer p(pointer);
  return j.contains(p) ? shortened(j.at(p).dump(), 200) : "(missing)";
}

// What differs between two dumps of one frame: the first few pieces, each with the first
// fields that differ in it.
std::string difference(const std::string& before, const std::string& now) {
  auto a = piecesOf(before), b = piecesOf(now);
  std::ostringstream out;
  int pieces = 0;
  auto say = [&](const std::string& key, const nlohmann::json& was, const nlohmann::json& is) {
    if (++pieces > 6) return;
    out << "  " << key << '\n';
    if (was.is_null() || is.is_null()) {
      out << "    recorded: " << (was.is_null() ? "(missing)" : shortened(was.dump())) << "\n    now:      "
          << (is.is_null() ? "(missing)" : shortened(is.dump())) << '\n';
      return;
    }
    nlohmann::json patch = nlohmann::json::diff(was, is);
    for (size_t i = 0; i < patch.size() && i < 4; ++i) {
      std::string at = patch[i]["path"];
      out << "    " << (at.empty() ? "/" : at) << ": recorded " << valueAt(was, at) << ", now " << valueAt(is, at) << '\n';
    }
    if (patch.size() > 4) out << "    ... and " << patch.size() - 4 << " more fields\n";
  };
  for (const auto& [key, value] : a) {
    auto it = b.find(key);
    if (it == b.end())
      say(key, value, nullptr);
    else if (it->second != value)
      say(key, value, it->second);
  }
  for (const auto& [key, value] : b)
    if (!a.count(key)) say(key, nullptr, value);
  if (pieces > 6) out << "  ... and " << pieces - 6 << " more pieces differ\n";
  return out.str();
}

// Says where the run went another way than its recording, and how, when it can.
std::string mismatch(const std::string& scene, const std::vector<std::string>& recorded,
                     const std::vector<std::string>& now, const std::string& output, const fs::path& kept) {
  std::ostringstream out;
  out << "scene " << scene << " behaves differently from its recorded run";
  size_t i = 2;
  while (i < recorded.size() && i < now.size() && recorded[i] == now[i]) ++i;
  if (recorded.size() <= 2) {
    out << " (its digests name no frames: record them with tools/update_digests.sh)";
  } else if (i >= recorded.size() && i >= now.size()) {
    out << " (every dump alike, the output not: a line outside the dumps)";
  } else {
    std::string frame = (i < recorded.size() ? recorded[i] : now[i]);
    frame = frame.substr(0, frame.find(':'));
    out << "; the first dump that differs is number " << i - 1 << ", at frame " << frame;
    if (i >= now.size()) out << " (missing now)";
    if (i >= recorded.size()) out << " (not in the recording)";
    out << ".\n";
    std::vector<std::string> dumpsNow = lines(output);
    if (fs::exists(kept) && digestsOf(scene, kept) == recorded) {
      std::vector<std::string> dumpsThen = lines(readFile(kept));
      size_t d = i - 2;
      out << "What differs in that dump (recorded: " << kept.string() << "):\n"
          << difference(d < dumpsThen.size() ? dumpsThen[d] : "", d < dumpsNow.size() ? dumpsNow[d] : "");
    } else {
      out << "No dumps of the recorded run are kept here (" << kept.string()
          << "): tools/update_digests.sh or a matching run keeps them. That dump now: "
          << shortened(i - 2 < dumpsNow.size() ? dumpsNow[i - 2] : "(missing)") << '\n';
    }
  }
  out << "If the change is meant, run tools/update_digests.sh and commit tests/determinism/digests.txt";
  return out.str();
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
  fs::path keep = PLAYROOM_KEPT_DUMPS_DIR;
  fs::create_directories(keep);
  for (const auto& e : fs::directory_iterator(fs::path(PLAYROOM_TEST_DIR) / "determinism")) {
    if (e.path().extension() != ".script") continue;
    std::string n = e.path().stem().string();
    std::string cmd = std::string(PLAYROOM_BINARY) + " --headless --seed 7 --scene " + std::to_string(std::stoi(n)) +
                      " --script " + e.path().string();
    std::string first = run(cmd), second = run(cmd);
    ASSERT_FALSE(first.empty()) << n;
    EXPECT_EQ(first, second) << "scene " << n << " does not replay exactly";
    fs::path fresh = keep / (n + ".new"), kept = keep / (n + ".dumps");
    writeFile(fresh, first);
    std::vector<std::string> now = digestsOf(n, fresh), recorded = digests[n];
    ASSERT_GE(now.size(), 2u) << "no digest line for scene " << n;
    // The whole output's digest decides; the per-dump ones say where it went astray.
    if (recorded.size() >= 2 && now[1] == recorded[1]) {
      fs::rename(fresh, kept);  // the reference for a later mismatch
    } else {
      ADD_FAILURE() << mismatch(n, recorded, now, first, kept);
      fs::remove(fresh);
    }
  }
}

}  // namespace
