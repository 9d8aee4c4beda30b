#pragma once
// The active voices and the mix function a device callback calls:
//   void Callback(void* user, uint8_t* stream, int bytes) {
//       static_cast<VoiceMixer*>(user)->Mix(reinterpret_cast<float*>(stream),
//                                           bytes / sizeof(float) / channels, channels, rate);
//   }
// Mixing sums every voice (linear interpolation when the clip's rate differs
// from the output rate), clamps to [-1, 1] and drops voices that reach the end
// of a non-looping clip. Thread-safe: one lock around the voice list.
#include <mutex>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sf {

class VoiceMixer : public AudioBackend {
public:
    void Play(const Voice& voice) override;
    void Stop(VoiceId id) override;
    void SetMute(VoiceId id, bool muted) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetLoop(VoiceId id, bool loop) override;

    // Writes `frames` frames of `channels` interleaved float samples (the same
    // mono mix on every channel) at `outputRate`, advancing every voice.
    void Mix(float* out, int frames, int channels, int outputRate);

    // Voices still sounding (muted ones included).
    int ActiveVoices() const;
    bool IsActive(VoiceId id) const;
    // Seconds into its clip of an active voice; -1 when not active.
    double PositionOf(VoiceId id) const;

protected:
    // Moves every voice on by `seconds` without producing output. Voices
    // started since the last call are not moved: they began after the time
    // being accounted for.
    void Skip(double seconds);

private:
    struct Active {
        Voice voice;
        double position = 0;  // in clip samples
        bool fresh = true;
    };
    // Moves `a` on by `samples`; false when a non-looping voice has ended.
    static bool MoveOn(Active& a, double samples);
    Active* FindLocked(VoiceId id);

    mutable std::mutex mutex_;
    std::vector<Active> voices_;
};

}  // namespace sf
