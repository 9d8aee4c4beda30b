#pragma once
// Where voices become sound. The game side (AudioSource, AudioSystem) decides
// what plays and for how long, in engine time; a backend only renders. A
// device backend opens an audio device whose callback pulls samples from a
// VoiceMixer; the headless backend advances the same mixer without output.
// Calls come from the main thread; a device backend's callback runs on the
// device's own thread, so implementations must be thread-safe.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace sf {

using VoiceId = uint32_t;  // 0 is never a voice

struct Voice {
    VoiceId id = 0;
    ClipPtr clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool muted = false;  // a muted voice keeps its place in the clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `voice` from the beginning of its clip.
    virtual void Play(const Voice& voice) = 0;
    // Unknown or finished voices are ignored by all of these.
    virtual void Stop(VoiceId id) = 0;
    virtual void SetMute(VoiceId id, bool muted) = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    virtual void SetLoop(VoiceId id, bool loop) = 0;
    // Engine time passing, once per frame, unscaled seconds. Only a backend
    // without a device clock (headless) moves its voices on here.
    virtual void Advance(double seconds) { (void)seconds; }
};

}  // namespace sf
