#pragma once
// The JSON value type of scene files, templates and settings.
#include <nlohmann/json.hpp>

namespace sf {

using Json = nlohmann::json;

}  // namespace sf
