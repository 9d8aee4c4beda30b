/*
 * Keeps the list of playing voices, each with a fractional position in its clip. Mix produces
 * sound and Skip only lets time pass, but both advance voices through MoveOn and drop those that
 * have ended. The public methods take the mutex, directly or through PositionOf, so control calls
 * and an audio callback can run on different threads.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace sf {

void VoiceMixer::Play(const Voice& voice) {
    // The other methods rely on this check: they dereference the clip and wrap by its size without
    // testing either.
    if (!voice.clip || voice.clip->samples.empty()) return;
    std::lock_guard lock(mutex_);
    voices_.push_back({voice});
}

void VoiceMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Active& a) { return a.voice.id == id; });
}

void VoiceMixer::SetMute(VoiceId id, bool muted) {
    std::lock_guard lock(mutex_);
    if (Active* a = FindLocked(id)) a->voice.muted = muted;
}

void VoiceMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Active* a = FindLocked(id)) a->voice.volume = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Active* a = FindLocked(id)) a->voice.loop = loop;
}

// The caller must hold mutex_ for as long as it uses the pointer, because a Play can move the
// vector's elements.
VoiceMixer::Active* VoiceMixer::FindLocked(VoiceId id) {
    for (Active& a : voices_)
        if (a.voice.id == id) return &a;
    return nullptr;
}

bool VoiceMixer::MoveOn(Active& a, double samples) {
    const auto size = static_cast<double>(a.voice.clip->samples.size());
    a.position += samples;
    if (a.position < size) return true;
    if (!a.voice.loop) return false;
    // The remainder keeps the overshoot, so the loop stays in time: position 105 in a 100-sample
    // clip becomes 5, even after several whole loops.
    a.position = std::fmod(a.position, size);
    return true;
}

void VoiceMixer::Mix(float* out, int frames, int channels, int outputRate) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    if (outputRate <= 0) return;
    std::lock_guard lock(mutex_);
    // Voices heard in this mix have begun, so the next Skip must move them.
    for (Active& a : voices_) a.fresh = false;
    std::erase_if(voices_, [&](Active& a) {
        const std::vector<float>& s = a.voice.clip->samples;
        // Clip samples per output frame: a 22050 Hz clip at 44100 Hz steps by 0.5. Muted voices
        // step too, so unmuting resumes where the clip would have been.
        const double step = static_cast<double>(a.voice.clip->sampleRate) / outputRate;
        const float gain = a.voice.muted ? 0.0f : std::clamp(a.voice.volume, 0.0f, 1.0f);
        for (int f = 0; f < frames; ++f) {
            const auto i = static_cast<size_t>(a.position);
            const double frac = a.position - static_cast<double>(i);
            // After the last sample a loop blends into the first one, while a one-shot holds its
            // last value.
            const size_t next = i + 1 < s.size() ? i + 1 : (a.voice.loop ? 0 : i);
            const float v = static_cast<float>(s[i] + (s[next] - s[i]) * frac) * gain;
            for (int c = 0; c < channels; ++c) out[static_cast<size_t>(f) * channels + c] += v;
            if (!MoveOn(a, step)) return true;
        }
        return false;
    });
    for (size_t i = 0; i < static_cast<size_t>(frames) * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void VoiceMixer::Skip(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Active& a) {
        if (a.fresh) {
            a.fresh = false;
            return false;
        }
        return !MoveOn(a, seconds * a.voice.clip->sampleRate);
    });
}

int VoiceMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

// Takes no lock here: PositionOf locks mutex_, which a thread must not lock twice.
bool VoiceMixer::IsActive(VoiceId id) const { return PositionOf(id) >= 0; }

double VoiceMixer::PositionOf(VoiceId id) const {
    std::lock_guard lock(mutex_);
    for (const Active& a : voices_)
        if (a.voice.id == id) return a.position / a.voice.clip->sampleRate;
    return -1;
}

}  // namespace sf
