#pragma once
namespace sf {
// Makes the audio components nameable in scene files. Idempotent.
void RegisterAudioTypes();
}  // namespace sf
