#pragma once
// A component's described fields as JSON, read through the type registry
// (each field's write()), for dumps and for statistics that look at game
// components only by type and field name.
#include <optional>
#include <string_view>

#include "platform/scene/FieldCodec.h"

namespace sf {
class Component;
}  // namespace sf

namespace sf::app {

// {"field": value, ...} of every described field.
Json FieldsOf(const Component& component);
// One field's value; nullopt when the type has no such field.
std::optional<Json> FieldOf(const Component& component, std::string_view field);

}  // namespace sf::app
