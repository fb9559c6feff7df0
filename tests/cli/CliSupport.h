// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the playroom binary from a test: its exit code and output, and a temporary
// folder for scripts and data.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace playroom::cli {

namespace fs = std::filesystem;

struct Result {
  int code;
  std::string out;  // stdout and stderr together
};

// Runs a shell command: its exit code (-1 when it did not exit normally) and stdout.
inline Result runCommand(const std::string& cmd) {
  Result r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline Result runPlayroom(const std::string& args, const std::string& env = "") {
  return runCommand((env.empty() ? "" : "env " + env + " ") + std::string(PLAYROOM_BINARY) + " " + args + " 2>&1");
}

inline int countEvents(const nlohmann::json& dump, const std::string& type) {
  int n = 0;
  for (const auto& e : dump["events"]) n += e["type"] == type;
  return n;
}

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "playroom-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path_); }
  fs::path write(const std::string& rel, const std::string& text) const {
    fs::path p = path_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    return p;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace playroom::cli
