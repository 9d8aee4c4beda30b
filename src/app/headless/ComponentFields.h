#pragma once
// A component's described fields as JSON, read through the type registry
// (each field's write()), for dumps and for statistics that look at game
// components only by type and field name.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/FieldCodec.h"

namespace sf {
class Component;
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

// {"field": value, ...} of every described field.
Json FieldsOf(const Component& component);
// One field's value; nullopt when the type has no such field.
std::optional<Json> FieldOf(const Component& component, std::string_view field);
// Every object of the scene, inactive ones included, in hierarchy order.
void ForEachObject(const Scene& scene, const std::function<void(const SceneObject&)>& visit);
// The object a reference field names ("#Path/To/Object" or
// "#Path/To/Object:Type", as FieldOf writes it), or null.
const SceneObject* ReferencedObject(const Scene& scene, const Json& ref);

}  // namespace sf::app
