// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace playroom {

namespace {
std::string kindProblem(const struct stat& st, size_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(st.st_mode)) return "is not a regular file (a device, pipe or socket)";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return "too big: " + std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes);
  return {};
}
}  // namespace

std::string dataFileProblem(const std::filesystem::path& file, size_t maxBytes) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::strerror(errno);
  return kindProblem(st, maxBytes);
}

std::optional<std::string> readDataFile(const std::filesystem::path& file, size_t maxBytes, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Non-blocking, so that opening a pipe with no writer returns at once; the kind of
  // file is then checked on what was opened, not on a name that may change meanwhile.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  std::string problem = ::fstat(fd, &st) != 0 ? std::strerror(errno) : kindProblem(st, maxBytes);
  if (!problem.empty()) {
    ::close(fd);
    return fail(problem);
  }
  std::string data;
  data.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      ::close(fd);
      return fail(std::strerror(e));
    }
    if (n == 0) break;  // shrank while being read
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  return data;
}

}  // namespace playroom
