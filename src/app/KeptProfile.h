// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which settings and progress a run keeps: the files in the folder --profile names; for
// play in a window without a script, the user's own (ProfileFiles.h; in the browser the
// page's storage); for any other run (headless, scripted) none: they live in memory for
// the run, so that tests and checks never touch a real profile.
#include <iosfwd>
#include <memory>

#include "app/Options.h"
#include "platform/services/Profile.h"

namespace playroom {

std::unique_ptr<Profile> openProfile(const AppOptions& options, std::ostream& log);

}  // namespace playroom
