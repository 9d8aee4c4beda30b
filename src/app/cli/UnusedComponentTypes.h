#pragma once
// Which registered component types no scene or template under the assets
// folder places: each is a behaviour a player cannot meet yet. `validate`
// lists them (as information: a type may still be added by code).
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Json.h"

namespace sf::app {

// The "type" of every entry of every "components" list in the document.
void CollectComponentTypes(const Json& doc, std::set<std::string>& into);

// The names of the registered, creatable component types not in `used`, sorted.
std::vector<std::string> UnusedComponentTypes(const std::set<std::string>& used);

}  // namespace sf::app
