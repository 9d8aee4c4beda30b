#pragma once
// Registers every game component type, so scene files can name them.
namespace sf {

void RegisterGameTypes();

}  // namespace sf
