// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program several times with the first-frame probe preloaded and prints the
// median time to its first frame (ms), its median peak memory (MiB) and its median CPU
// share of an idle second (percent of a core; -1 unless FIRST_FRAME_SETTLE_MS is set):
//   NAME median_ms median_mib median_idle_cpu runs
// usage: first_frame_launch PROBE.so RUNS NAME -- PROGRAM ARGS...
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 6 || std::string(argv[4]) != "--") {
    std::fprintf(stderr, "usage: %s PROBE.so RUNS NAME -- PROGRAM ARGS...\n", argv[0]);
    return 2;
  }
  std::string probe = argv[1];
  int runs = std::atoi(argv[2]);
  std::string name = argv[3];
  std::string out = "/tmp/first-frame-" + std::to_string(getpid());
  std::vector<double> ms, mib, idle;
  for (int i = 0; i < runs; ++i) {
    std::remove(out.c_str());
    timespec t0;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = fork();
    if (pid == 0) {
      setenv("FIRST_FRAME_T0_NS", std::to_string(t0.tv_sec * 1000000000.0 + t0.tv_nsec).c_str(), 1);
      setenv("FIRST_FRAME_OUT", out.c_str(), 1);
      setenv("LD_PRELOAD", probe.c_str(), 1);
      execvp(argv[5], argv + 5);
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    FILE* f = std::fopen(out.c_str(), "r");
    double t = 0;
    long kib = 0;
    double cpu = -1;
    if (!f || std::fscanf(f, "%lf %ld %lf", &t, &kib, &cpu) != 3) {
      std::fprintf(stderr, "%s: no first frame reported (exit status %d)\n", name.c_str(), status);
      if (f) std::fclose(f);
      return 1;
    }
    std::fclose(f);
    ms.push_back(t);
    mib.push_back(kib / 1024.0);
    idle.push_back(cpu);
  }
  std::remove(out.c_str());
  std::sort(ms.begin(), ms.end());
  std::sort(mib.begin(), mib.end());
  std::sort(idle.begin(), idle.end());
  std::printf("%s %.1f %.1f %.3f %d\n", name.c_str(), ms[ms.size() / 2], mib[mib.size() / 2], idle[idle.size() / 2], runs);
  return 0;
}
