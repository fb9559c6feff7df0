// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings and the progress, kept in two JSON files (KeptFile.h):
//   settings  $XDG_CONFIG_HOME/playroom/settings.json  (default ~/.config/playroom)
//   progress  $XDG_DATA_HOME/playroom/progress.json    (default ~/.local/share/playroom)
// or both in the folder that --profile names. A file that cannot be used (damaged, cut
// short, of another kind or version, not readable) gives the defaults and one line on
// stderr naming it; it stays as it is until the next save, which first renames it to
// FILE.bad. A save that fails (a read-only or full disk) says so on stderr, once until
// a save works again, and the game plays on with what it has in memory.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/services/Profile.h"

namespace playroom {

struct ProfilePlaces {
  std::filesystem::path settingsFile, progressFile;

  // Both files in one folder (--profile DIR).
  static ProfilePlaces in(const std::filesystem::path& folder);
  // The user's folders, from XDG_CONFIG_HOME, XDG_DATA_HOME and HOME (a relative XDG
  // path is ignored, as the XDG rules ask). None without a HOME: *why says so.
  static std::optional<ProfilePlaces> user(std::string* why);
};

class ProfileFiles final : public Profile {
 public:
  // Files bigger than this were not written by us.
  static constexpr size_t kMaxBytes = 1u << 20;

  // Reads both files at once; problems go to log.
  ProfileFiles(ProfilePlaces places, std::ostream& log);

  const ProfilePlaces& places() const { return places_; }

 private:
  struct Kept {
    std::filesystem::path file;
    const char* what;        // "settings", "progress"
    bool damaged = false;    // what is there is moved aside at the next save
    bool failing = false;    // the last save failed (said once)
  };
  template <class T, class Read>
  void load(Kept& kept, T& into, Read read);
  void save(Kept& kept, const std::string& text);
  void saveSettings() override;
  void saveProgress() override;

  ProfilePlaces places_;
  std::ostream& log_;
  Kept settingsFile_, progressFile_;
};

}  // namespace playroom
