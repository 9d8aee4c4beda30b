#pragma once
// A tiny additive synthesiser for the clips generated at start-up: tones
// (sine, square, triangle, saw) with a frequency glide, vibrato and an
// attack/decay envelope, and seeded noise bursts, mixed into one buffer and
// normalised to a fixed peak. Everything is deterministic.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sf {

enum class Wave { Sine, Square, Triangle, Saw };

struct ToneSpec {
    double start = 0;      // seconds into the clip
    double duration = 0.1; // seconds
    double freqFrom = 440; // Hz at the start of the tone
    double freqTo = 0;     // Hz at the end (0: no glide)
    Wave wave = Wave::Sine;
    float gain = 1;
    double attack = 0.005; // seconds of linear rise
    double decayPower = 1; // shape of the fall to silence at the end (1 linear, >1 faster)
    double vibratoHz = 0;
    double vibratoDepth = 0; // fraction of the frequency
};

struct NoiseSpec {
    double start = 0;
    double duration = 0.05;
    float gain = 1;
    double decayPower = 2;
    double smoothing = 0;  // 0 white .. close to 1 dull (one-pole low-pass)
    uint32_t seed = 1;
};

class ClipSynth {
public:
    explicit ClipSynth(double lengthSeconds, int sampleRate = AudioClip::kRate22k);

    ClipSynth& Tone(const ToneSpec& tone);
    ClipSynth& Noise(const NoiseSpec& noise);
    // Notes of equal length one after another (an arpeggio or a melody line).
    ClipSynth& Sequence(double start, double noteSeconds, const std::vector<double>& freqs,
                        ToneSpec style);

    // Scales the mix so its loudest sample has magnitude `peak` (silence stays silent).
    AudioClip Build(std::string name, float peak = 0.7f) const;

private:
    int rate_;
    std::vector<float> mix_;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midiNote);

}  // namespace sf
