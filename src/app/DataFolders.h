// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's data is. The shipped data is share/playroom as an install lays it
// out: first beside the binary's own folder (../share/playroom, which also holds in a
// build tree), then where an install to the configured prefix puts it. A folder given
// with --data or PLAYROOM_DATA comes before it; what that folder lacks (sounds) still
// comes from the shipped data.
#include <filesystem>
#include <string>

namespace playroom {

struct DataFolders {
  std::filesystem::path data;     // scenes, prefabs, pictures
  std::filesystem::path shipped;  // the shipped share/playroom, empty when none is found

  // option: the --data value, or empty. Throws std::runtime_error naming the places
  // looked in when there is no data at all.
  static DataFolders locate(const std::string& option);
  // A folder that holds the game's scenes.
  static bool holdsScenes(const std::filesystem::path& dir);
};

}  // namespace playroom
