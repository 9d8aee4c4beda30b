/*
 * Makes AudioSource known to the type registry through TypeRegistry::Add.
 */
#include "platform/audio/RegisterAudioTypes.h"

#include "platform/audio/AudioSource.h"

namespace sf {
void RegisterAudioTypes() { TypeRegistry::Add<AudioSource>(); }
}  // namespace sf
