// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bad scene data: the message names the file and the JSON path of the fault.
#include <stdexcept>
#include <string>

namespace playroom {

class SceneError : public std::runtime_error {
 public:
  SceneError(const std::string& file, const std::string& where, const std::string& reason)
      : std::runtime_error(file + ": " + (where.empty() ? "" : where + ": ") + reason) {}
};

}  // namespace playroom
