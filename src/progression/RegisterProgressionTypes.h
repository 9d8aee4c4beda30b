#pragma once
// Registers the shop progression components so scene files can name them.
// Idempotent.
namespace sf {

void RegisterProgressionTypes();

}  // namespace sf
