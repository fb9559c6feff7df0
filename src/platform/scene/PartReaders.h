#pragma once
// Reads the part keys of one scene object ("sprite", "label", ...) and attaches the
// parts. Asset paths are checked here: they must stay inside the data folders.
#include <nlohmann/json.hpp>

#include "platform/scene/JsonValues.h"

namespace playroom {

class Assets;
class GameObject;

// Returns the button's "onClick" list (or null) for the loader to bind after all
// objects exist.
const nlohmann::json* readParts(JsonObjectReader& r, GameObject& o, const Assets& assets);

}  // namespace playroom
