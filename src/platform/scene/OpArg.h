#pragma once
// The one optional argument of a named operation.
#include <string>
#include <variant>

namespace sf {

using OpArg = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgKind { None, Int, Float, Bool, Text };

}  // namespace sf
