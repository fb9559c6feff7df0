#pragma once
// Reads the part keys of one scene object ("sprite", "label", ...) and attaches the
// parts. Asset paths are checked here: they must stay inside the data folders.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

#include "platform/scene/JsonValues.h"

namespace playroom {

class Assets;
class GameObject;

// Fields of a part that refer to other objects, read once every object exists.
struct DeferredFields {
  nlohmann::json fields;
  std::string where;
  std::function<void(FieldVisitor&)> visit;
};

// Returns the button's "onClick" list (or null) for the loader to bind after all
// objects exist.
const nlohmann::json* readParts(JsonObjectReader& r, GameObject& o, const Assets& assets, std::vector<DeferredFields>& later);

}  // namespace playroom
