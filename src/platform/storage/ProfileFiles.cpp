// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/ProfileFiles.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/base/PlainText.h"
#include "platform/storage/KeptFile.h"

namespace playroom {

ProfilePlaces ProfilePlaces::in(const std::filesystem::path& folder) {
  return {folder / "settings.json", folder / "progress.json"};
}

std::optional<ProfilePlaces> ProfilePlaces::user(std::string* why) {
  auto absoluteVar = [](const char* name) -> std::optional<std::filesystem::path> {
    const char* v = std::getenv(name);
    // An empty or relative value counts as unset, and HOME is held to this as well as the XDG
    // variables.
    if (!v || !*v || v[0] != '/') return std::nullopt;
    return std::filesystem::path(v);
  };
  std::optional<std::filesystem::path> home = absoluteVar("HOME");
  std::optional<std::filesystem::path> config = absoluteVar("XDG_CONFIG_HOME");
  std::optional<std::filesystem::path> data = absoluteVar("XDG_DATA_HOME");
  // HOME matters only while one of the XDG folders is lacking. Past this check home holds a value
  // wherever the lines below dereference it.
  if (!home && (!config || !data)) {
    if (why) *why = "HOME is not set";
    return std::nullopt;
  }
  std::filesystem::path c = config ? *config : *home / ".config";
  std::filesystem::path d = data ? *data : *home / ".local" / "share";
  return ProfilePlaces{c / "playroom" / "settings.json", d / "playroom" / "progress.json"};
}

ProfileFiles::ProfileFiles(ProfilePlaces places, std::ostream& log)
    : places_(std::move(places)),
      log_(log),
      settingsFile_{places_.settingsFile, "settings"},
      progressFile_{places_.progressFile, "progress"} {
  // The two files are loaded independently, so a damaged one does not cost the user the other.
  load(settingsFile_, settings_, settingsFromJson);
  load(progressFile_, progress_, progressFromJson);
}

// The assignment happens only after both the parse and read have succeeded, so an exception from
// either leaves into with the values it had before.
template <class T, class Read>
void ProfileFiles::load(Kept& kept, T& into, Read read) {
  KeptRead r = readKeptFile(kept.file, kMaxBytes);
  if (r.missing) return;
  std::string problem = r.problem;
  if (r.text) {
    try {
      into = read(nlohmann::json::parse(*r.text));
    } catch (const std::exception& e) {
      // nlohmann's messages start with the kind of fault, then the place.
      problem = excerpt(e.what(), 200);
    }
  }
  if (problem.empty()) return;
  kept.damaged = true;
  log_ << "playroom: the " << kept.what << " file " << kept.file.string() << " cannot be used (" << problem
       << "): the defaults are used; the next save keeps it as " << kept.file.string() << ".bad\n"
       << std::flush;
}

// Passes damaged on as asideFirst and clears it only after a successful write, so a save that
// fails still moves the bad file aside at the next try.
void ProfileFiles::save(Kept& kept, const std::string& text) {
  std::string why = writeKeptFile(kept.file, text, kept.damaged);
  if (why.empty()) {
    kept.damaged = false;
    kept.failing = false;
    return;
  }
  // Logs only on the change from working to failing: three failed saves in a row give one line,
  // and a success in between rearms it.
  if (!kept.failing)
    log_ << "playroom: cannot save the " << kept.what << " in " << kept.file.string() << ": " << why
         << "; the game plays on without keeping them\n"
         << std::flush;
  kept.failing = true;
}

void ProfileFiles::saveSettings() { save(settingsFile_, toJson(settings_).dump(1) + "\n"); }
void ProfileFiles::saveProgress() { save(progressFile_, toJson(progress_).dump(1) + "\n"); }

}  // namespace playroom
