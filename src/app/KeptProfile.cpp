// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeptProfile.h"

#include <ostream>

#include "platform/storage/ProfileFiles.h"

namespace playroom {

// The first rule that fits decides: a named folder wins even for a headless or scripted run, those
// runs otherwise get a plain Profile, and only what remains asks for the user's own places.
std::unique_ptr<Profile> openProfile(const AppOptions& o, std::ostream& log) {
  if (!o.profileDir.empty()) return std::make_unique<ProfileFiles>(ProfilePlaces::in(o.profileDir), log);
  if (o.headless || !o.script.empty()) return std::make_unique<Profile>();
#ifdef __EMSCRIPTEN__
  // Entries of the page's local storage, by these names.
  return std::make_unique<ProfileFiles>(ProfilePlaces::in("playroom"), log);
#else
  std::string why;
  std::optional<ProfilePlaces> places = ProfilePlaces::user(&why);
  // No places is not an error: the run goes on in memory, with the reason logged.
  if (!places) {
    log << "playroom: " << why << ": the settings and progress are not kept\n";
    return std::make_unique<Profile>();
  }
  return std::make_unique<ProfileFiles>(*places, log);
#endif
}

}  // namespace playroom
