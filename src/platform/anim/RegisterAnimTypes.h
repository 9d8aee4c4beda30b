#pragma once
// Registers the animation module's components with the type registry.
namespace sf {

void RegisterAnimTypes();

}  // namespace sf
