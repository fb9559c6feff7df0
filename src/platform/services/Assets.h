// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns asset paths of scene data into files. Paths are relative, use "/" and must stay
// inside the data folder (or the folder of sounds made at build time): no absolute
// paths, no "..", no backslashes, and no symbolic link that leads out of the folder.
// Only regular files of a bounded size count (see DataFile.h).
//
// A path found usable is remembered for the run, so that loading a scene again does
// not walk its links once more (each check resolves every folder on the way). Reading
// a file checks its kind and size again on what it opened (readDataFile); a path that
// failed is checked anew each time, so a file put in place later is found.
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DataFile.h"

namespace playroom {

class Assets {
 public:
  Assets(std::filesystem::path dataDir, std::filesystem::path generatedDir);

  const std::filesystem::path& dataDir() const { return data_; }
  const std::filesystem::path& generatedDir() const { return generated_; }

  // Why the path may not be used, or an empty text when it is safe.
  static std::string unsafeReason(std::string_view relative);
  // Why the file under the data folder, or else under the generated folder, cannot be
  // used ("no such file", "leads out of the data folder", "too big: ..."), or empty.
  std::string problem(std::string_view relative, size_t maxBytes = DataFileLimits::kPictureBytes) const;
  std::string soundProblem(std::string_view clip) const;
  // The file under the data folder, then under the generated folder, if it can be used.
  std::optional<std::filesystem::path> find(std::string_view relative,
                                            size_t maxBytes = DataFileLimits::kPictureBytes) const;
  // Sounds live under "sounds/" in either folder; a clip "x.wav" is also found stored
  // as "x.ogg".
  std::optional<std::filesystem::path> findSound(std::string_view clip) const;
  // An empty text when the file, with its links followed, lies inside one of the two
  // folders; else the reason.
  std::string outsideReason(const std::filesystem::path& file) const;

 private:
  std::string locate(std::string_view relative, size_t maxBytes, std::filesystem::path* found) const;
  std::string soundPath(std::string_view clip) const;  // under "sounds/", as stored

  std::filesystem::path data_, generated_;
  std::filesystem::path realData_, realGenerated_;  // with links resolved

  // Paths checked and found usable: by relative path and size bound, the file found;
  // by file, inside the folders. Loads on other threads (building ahead, the start-up
  // check) share them.
  mutable std::mutex mutex_;
  mutable std::map<std::pair<std::string, size_t>, std::filesystem::path> usable_;
  mutable std::set<std::filesystem::path> inside_;
  mutable std::map<std::string, std::string, std::less<>> soundPaths_;  // clip: its usable file under sounds/
};

}  // namespace playroom
