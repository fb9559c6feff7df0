// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One small file the game keeps for the user (settings, progress), read with care and
// written so that a kill at any moment leaves either the old or the new file whole: a
// temporary file in the same folder, flushed to the disk, renamed over the old one.
//
// A file that is not a plain file of a sane size (a symbolic link, a pipe, a folder, a
// device, one far bigger than any we write) is refused with the reason, before anything
// is read from it, and nothing waits on it. In the browser build the "files" are entries
// of the page's local storage, named by the same paths.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace playroom {

struct KeptRead {
  std::optional<std::string> text;  // the file's content, when it could be read
  bool missing = false;             // there is no file (not a problem: a first run)
  std::string problem;              // why it cannot be used, when it is there
};

KeptRead readKeptFile(const std::filesystem::path& file, size_t maxBytes);

// Writes text as the file's new content, making its folder if needed; when asideFirst,
// what stands at the file's place (a damaged file, a folder, a link) is first renamed
// to FILE.bad, replacing an older one. Returns the reason of a failure, or empty.
std::string writeKeptFile(const std::filesystem::path& file, const std::string& text, bool asideFirst);

}  // namespace playroom
