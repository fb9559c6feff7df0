// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolders.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace playroom {

namespace fs = std::filesystem;

// With the error_code overload a missing or unreadable path counts as no instead of throwing. An
// empty dir is refused first, as it would test "scenes" under the working directory.
bool DataFolders::holdsScenes(const fs::path& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir / "scenes", ec);
}

DataFolders DataFolders::locate(const std::string& option) {
  std::vector<fs::path> places;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Two parents up drops the binary's name and its folder: /opt/p/bin/playroom gives
  // /opt/p/share/playroom.
  if (!ec) places.push_back((exe.parent_path().parent_path() / "share" / "playroom").lexically_normal());
  places.push_back(PLAYROOM_INSTALL_DATA_DIR);

  DataFolders f;
  for (const auto& p : places)
    if (holdsScenes(p)) {
      f.shipped = p;
      break;
    }
  const char* env = std::getenv("PLAYROOM_DATA");
  if (!option.empty()) f.data = option;
  else if (env && *env) f.data = env;
  else f.data = f.shipped;
  // Reached only with no option, an unset or empty variable, and no scenes in either place.
  if (f.data.empty()) {
    std::string looked;
    for (const auto& p : places) looked += (looked.empty() ? "" : ", ") + p.string();
    throw std::runtime_error("cannot find the game's data (looked in " + looked +
                             "); name its folder with --data DIR or PLAYROOM_DATA");
  }
  return f;
}

}  // namespace playroom
