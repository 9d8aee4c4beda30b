#pragma once
// Registers the small behaviours of scene objects so scene files can name
// them (idempotent).
namespace sf {

void RegisterUtilTypes();

}  // namespace sf
