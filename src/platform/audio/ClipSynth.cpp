/*
 * Builds sound clips in memory by layering waveforms and noise. Tone and Noise add enveloped
 * samples onto what mix_ already holds, so layers may overlap, and they are cut at the buffer
 * length fixed by the constructor. Build then scales the finished mix to the wanted peak, so gains
 * matter relative to one another, not as absolute levels.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sf {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Oscillator(Wave wave, double phase) {  // phase in cycles, [0, 1)
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
        // Climbs from -1 at phase 0 to 1 at 0.5 and back, so phase 0.75 gives 0.
        case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw: return 2 * phase - 1;
    }
    return 0;
}

// Rises linearly over `attack`, then falls to exactly zero at the end, so
// consecutive notes and loop points do not click.
double Envelope(double t, double duration, double attack, double decayPower) {
    if (t < 0 || t >= duration) return 0;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The fall starts with the note, not after the attack: 0.0025 s into a 0.1 s note with a 0.005
    // s attack and power 1, rise 0.5 times fall 0.975 gives 0.4875.
    const double left = 1.0 - t / duration;
    const double fall = decayPower == 1 ? left : std::pow(left, decayPower);
    return rise * fall;
}

struct SampleSpan {
    size_t first = 0, count = 0;
};

// Keeps the range inside the buffer, so callers index mix_ without checks. At rate 1000 with 1000
// samples, start 0.9 and duration 0.2 give first 900 and count 100, not 200. A negative start
// becomes 0 and keeps the full duration.
SampleSpan SpanOf(double start, double duration, int rate, size_t total) {
    const auto first = static_cast<size_t>(std::max(0.0, std::round(start * rate)));
    if (first >= total || duration <= 0) return {};
    const auto count = static_cast<size_t>(std::round(duration * rate));
    return {first, std::min(count, total - first)};
}

}  // namespace

double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

ClipSynth::ClipSynth(double lengthSeconds, int sampleRate)
    : rate_(sampleRate),
      mix_(static_cast<size_t>(std::max(0.0, std::round(lengthSeconds * sampleRate))), 0.0f) {}

ClipSynth& ClipSynth::Tone(const ToneSpec& s) {
    if (s.freqFrom <= 0) return *this;
    const SampleSpan span = SpanOf(s.start, s.duration, rate_, mix_.size());
    const double to = s.freqTo > 0 ? s.freqTo : s.freqFrom;
    // An exponential glide sounds even across octaves: the frequency grows by
    // the same factor every sample.
    const double glide = std::pow(to / s.freqFrom, 1.0 / (s.duration * rate_));
    double base = s.freqFrom;
    double phase = 0;
    for (size_t i = 0; i < span.count; ++i, base *= glide) {
        const double t = static_cast<double>(i) / rate_;
        double f = base;
        if (s.vibratoDepth > 0) f *= 1 + s.vibratoDepth * std::sin(kTwoPi * s.vibratoHz * t);
        const double v = Oscillator(s.wave, phase) * Envelope(t, s.duration, s.attack, s.decayPower);
        mix_[span.first + i] += static_cast<float>(s.gain * v);
        // Summing the phase keeps the wave continuous while glide and vibrato change f; f * t
        // would jump.
        phase += f / rate_;
        phase -= std::floor(phase);
    }
    return *this;
}

ClipSynth& ClipSynth::Noise(const NoiseSpec& s) {
    const SampleSpan span = SpanOf(s.start, s.duration, rate_, mix_.size());
    uint32_t x = s.seed ? s.seed : 1;  // xorshift32 has no zero state
    double smoothed = 0;
    for (size_t i = 0; i < span.count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const double white = static_cast<double>(x) / 4294967295.0 * 2 - 1;
        // Smoothing 0 passes the white noise through; 0.9 keeps nine tenths of the previous value,
        // which dulls and quietens it.
        smoothed = s.smoothing * smoothed + (1 - s.smoothing) * white;
        const double t = static_cast<double>(i) / rate_;
        mix_[span.first + i] +=
            static_cast<float>(s.gain * smoothed * Envelope(t, s.duration, 0.001, s.decayPower));
    }
    return *this;
}

// `style` is a copy whose start, duration and frequencies are overwritten per note. A frequency of
// 0 is a rest: Tone adds nothing, but the slot still passes.
ClipSynth& ClipSynth::Sequence(double start, double noteSeconds, const std::vector<double>& freqs,
                               ToneSpec style) {
    for (size_t i = 0; i < freqs.size(); ++i) {
        style.start = start + static_cast<double>(i) * noteSeconds;
        style.duration = noteSeconds;
        style.freqFrom = freqs[i];
        style.freqTo = 0;
        Tone(style);
    }
    return *this;
}

AudioClip ClipSynth::Build(std::string name, float peak) const {
    float loudest = 0;
    for (float v : mix_) loudest = std::max(loudest, std::fabs(v));
    // A loudest sample of 1.4 with peak 0.7 gives 0.5; the zero case avoids dividing by zero on
    // silence.
    const float scale = loudest > 0 ? peak / loudest : 0.0f;
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = rate_;
    clip.samples.reserve(mix_.size());
    for (float v : mix_) clip.samples.push_back(v * scale);
    return clip;
}

}  // namespace sf
