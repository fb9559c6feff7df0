// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Assets.h"

#include <cerrno>
#include <system_error>

namespace playroom {

namespace {
// Turns relative asset names into files under two root folders, trying the data folder first and
// the generated one second. Lookups end in locate(), which checks the text of the path, then
// existence, then where links lead, then the file itself; it returns an empty text for success and
// the reason otherwise. Sound lookups first go through soundPath() to choose the stored name.
// Successes are remembered in three containers under one mutex, which is held only around access
// to them and not during the file checks, so two threads may do the same check twice.
std::filesystem::path resolved(const std::filesystem::path& p) {
  std::error_code ec;
  auto r = std::filesystem::weakly_canonical(p, ec);
  return ec ? std::filesystem::path() : r;
}

// Compares whole path components, not characters: /a/data does not contain /a/database/x. The root
// itself does not count as inside, and an empty root holds nothing, though it would match as a
// prefix of every path.
bool within(const std::filesystem::path& file, const std::filesystem::path& root) {
  if (root.empty()) return false;
  auto f = file.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++f)
    if (f == file.end() || *f != *r) return false;
  return f != file.end();
}
}  // namespace

// The real folders are computed from the members, since the parameters have been moved from by
// then; this relies on data_ and generated_ being declared first.
Assets::Assets(std::filesystem::path dataDir, std::filesystem::path generatedDir)
    : data_(std::move(dataDir)),
      generated_(std::move(generatedDir)),
      realData_(data_.empty() ? data_ : resolved(data_)),
      realGenerated_(generated_.empty() ? generated_ : resolved(generated_)) {}

std::string Assets::unsafeReason(std::string_view rel) {
  if (rel.empty()) return "empty path";
  if (rel.front() == '/' || rel.find(':') != std::string_view::npos) return "absolute path";
  if (rel.find('\\') != std::string_view::npos) return "backslash in path";
  if (rel.find('\0') != std::string_view::npos) return "NUL in path";
  size_t start = 0;
  // Looks at each part between slashes, so "a/../b" is refused while "a..b" passes. With "a/"
  // start reaches the size, and the last, empty part ends the loop.
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    std::string_view part = rel.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") return "path leaves the data folder";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {};
}

std::string Assets::outsideReason(const std::filesystem::path& file) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (inside_.count(file)) return {};
  }
  auto real = resolved(file);
  if (real.empty()) return {};  // a loop or a missing file: reading it gives the reason
  if (within(real, realData_) || within(real, realGenerated_)) {
    std::lock_guard<std::mutex> lock(mutex_);
    inside_.insert(file);
    return {};
  }
  return "a symbolic link leads out of the data folder (to " + real.string() + ")";
}

std::string Assets::locate(std::string_view rel, size_t maxBytes, std::filesystem::path* found) const {
  // The size bound belongs to the key: a file accepted under a large bound may be too big under a
  // smaller one.
  std::pair<std::string, size_t> key{std::string(rel), maxBytes};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = usable_.find(key); it != usable_.end()) {
      if (found) *found = it->second;
      return {};
    }
  }
  if (std::string why = unsafeReason(rel); !why.empty()) return why;
  for (const auto* root : {&data_, &generated_}) {
    if (root->empty()) continue;
    auto p = *root / std::filesystem::path(std::string(rel));
    std::error_code ec;
    auto st = std::filesystem::status(p, ec);  // follows links
    if (ec.value() == ELOOP) return "symbolic links form a loop";
    if (!std::filesystem::exists(st)) continue;  // not here (or a link to nothing): the next folder
    // A file that exists in the data folder but fails a check ends the search with its reason; the
    // generated folder is tried only when the name is absent here.
    if (std::string why = outsideReason(p); !why.empty()) return why;
    if (std::string why = dataFileProblem(p, maxBytes); !why.empty()) return why;
    if (found) *found = p;
    std::lock_guard<std::mutex> lock(mutex_);
    usable_.emplace(std::move(key), p);
    return {};
  }
  return "no such file";
}

std::string Assets::problem(std::string_view rel, size_t maxBytes) const { return locate(rel, maxBytes, nullptr); }

std::string Assets::soundPath(std::string_view clip) const {
  // The build stores its sounds as Ogg Vorbis; scene data names them as the WAV files
  // they are spoken or synthesized into, so either name finds the stored sound.
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = soundPaths_.find(clip); it != soundPaths_.end()) return it->second;
  }
  std::string path = "sounds/" + std::string(clip);
  constexpr std::string_view kWav = ".wav";
  // The comparison relies on the exact text locate() returns for an absent file. A WAV file that
  // exists but cannot be used keeps its own name, so its own fault is reported.
  if (!path.ends_with(kWav) || locate(path, DataFileLimits::kSoundBytes, nullptr) != "no such file") return path;
  std::string ogg = path.substr(0, path.size() - kWav.size()) + ".ogg";
  // With neither file present the WAV name is returned, the one the scene data used.
  if (locate(ogg, DataFileLimits::kSoundBytes, nullptr) == "no such file") return path;
  // Only a stored sound found usable is remembered, like the paths locate() keeps.
  if (locate(ogg, DataFileLimits::kSoundBytes, nullptr).empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    soundPaths_.emplace(std::string(clip), ogg);
  }
  return ogg;
}

std::string Assets::soundProblem(std::string_view clip) const {
  // The clip is checked before "sounds/" goes in front, which would hide an empty name or a
  // leading slash: "/x" would become "sounds//x" and no longer look absolute.
  if (std::string why = unsafeReason(clip); !why.empty()) return why;
  return locate(soundPath(clip), DataFileLimits::kSoundBytes, nullptr);
}

std::optional<std::filesystem::path> Assets::find(std::string_view rel, size_t maxBytes) const {
  std::filesystem::path p;
  if (!locate(rel, maxBytes, &p).empty()) return std::nullopt;
  return p;
}

std::optional<std::filesystem::path> Assets::findSound(std::string_view clip) const {
  if (!unsafeReason(clip).empty()) return std::nullopt;
  return find(soundPath(clip), DataFileLimits::kSoundBytes);
}

}  // namespace playroom
