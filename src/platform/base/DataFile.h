// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the files the game is given (scenes, prefabs, scripts, pictures, sounds):
// only regular files of a bounded size. A device (/dev/zero), a pipe that never ends,
// a folder or a file far bigger than any real one is refused with the reason, before
// anything is read from it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace playroom {

struct DataFileLimits {
  static constexpr size_t kSceneBytes = 4u << 20;    // the biggest shipped scene is under 100 KiB
  static constexpr size_t kScriptBytes = 4u << 20;   // scripted-input files
  static constexpr size_t kPictureBytes = 16u << 20;
  static constexpr size_t kSoundBytes = 32u << 20;
  static constexpr size_t kFontBytes = 32u << 20;    // the color emoji font is about 10 MiB
};

// Why the file cannot be used ("is a folder, not a file", "too big: ...", the system's
// reason such as "Permission denied"), or an empty text. Follows symbolic links.
std::string dataFileProblem(const std::filesystem::path& file, size_t maxBytes);
// The whole file, or empty with *why set.
std::optional<std::string> readDataFile(const std::filesystem::path& file, size_t maxBytes, std::string* why);

}  // namespace playroom
