// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/KeptFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#else
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace playroom {

#ifdef __EMSCRIPTEN__
// The page's local storage: survives a reload, per site, a few MiB. A page without it
// (private browsing in some browsers) keeps nothing and says why.
EM_JS(char*, pageStorageGet, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    return v === null ? 0 : stringToNewUTF8(v);
  } catch (e) {
    return 0;
  }
});
EM_JS(int, pageStorageSet, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

KeptRead readKeptFile(const std::filesystem::path& file, size_t maxBytes) {
  KeptRead r;
  char* v = pageStorageGet(file.c_str());
  if (!v) {
    r.missing = true;
    return r;
  }
  std::string text(v);
  std::free(v);
  if (text.size() > maxBytes) r.problem = "too big: " + std::to_string(text.size()) + " bytes";
  else r.text = std::move(text);
  return r;
}

std::string writeKeptFile(const std::filesystem::path& file, const std::string& text, bool) {
  return pageStorageSet(file.c_str(), text.c_str()) ? "" : "the page's storage is full or switched off";
}
#else
namespace {
std::string systemReason() { return std::strerror(errno); }

// Writes all of text, through interrupted calls.
bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The temporary files of runs that were killed while saving ("." NAME "." PID ".tmp",
// the process gone) are removed; a running game's own is left alone.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& name) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  std::string prefix = "." + name + ".";
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n.size() <= prefix.size() + 4 || n.compare(0, prefix.size(), prefix) != 0 || n.compare(n.size() - 4, 4, ".tmp") != 0)
      continue;
    std::string digits = n.substr(prefix.size(), n.size() - prefix.size() - 4);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(d), n.c_str(), 0);
  }
  ::closedir(d);
}
}  // namespace

KeptRead readKeptFile(const std::filesystem::path& file, size_t maxBytes) {
  KeptRead r;
  // Not following a link, and not waiting on a pipe: the kind is checked on what was
  // opened, not on a name that may change meanwhile.
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) r.missing = true;  // nothing there (a save will say why)
    else r.problem = errno == ELOOP ? "is a symbolic link, not a file" : systemReason();
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) r.problem = systemReason();
  else if (S_ISDIR(st.st_mode)) r.problem = "is a folder, not a file";
  else if (!S_ISREG(st.st_mode)) r.problem = "is not a plain file (a pipe, device or socket)";
  else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    r.problem = "too big: " + std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes);
  if (!r.problem.empty()) {
    ::close(fd);
    return r;
  }
  std::string data(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.problem = systemReason();
      ::close(fd);
      return r;
    }
    if (n == 0) break;  // shrank while being read
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  r.text = std::move(data);
  return r;
}

std::string writeKeptFile(const std::filesystem::path& file, const std::string& text, bool asideFirst) {
  std::filesystem::path folder = file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
  std::string name = file.filename().string();
  removeStaleTemporaries(folder, name);
  std::filesystem::path temp = folder / ("." + name + "." + std::to_string(::getpid()) + ".tmp");
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return systemReason();
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    std::string why = systemReason();
    ::close(fd);
    ::unlink(temp.c_str());
    return why;
  }
  if (::close(fd) != 0) {
    std::string why = systemReason();
    ::unlink(temp.c_str());
    return why;
  }
  if (asideFirst) {
    std::filesystem::path bad = file;
    bad += ".bad";
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && ::rename(file.c_str(), bad.c_str()) != 0) {
      std::string why = "cannot move the damaged " + file.string() + " aside: " + systemReason();
      ::unlink(temp.c_str());
      return why;
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string why = systemReason();
    ::unlink(temp.c_str());
    return why;
  }
  // The rename itself reaches the disk with the folder's entry.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}
#endif

}  // namespace playroom
