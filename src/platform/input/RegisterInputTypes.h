#pragma once
// Input has no scene components; the function exists so every module is
// set up the same way.
namespace sf {

void RegisterInputTypes();

}  // namespace sf
