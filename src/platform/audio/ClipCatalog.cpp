#include "platform/audio/ClipCatalog.h"

#include "platform/audio/ClipSynth.h"

namespace sf {
namespace {

// A short square blip for interface buttons.
AudioClip Blip(const std::string& name) {
    return ClipSynth(0.04)
        .Tone({.duration = 0.04, .freqFrom = 1400, .wave = Wave::Square, .decayPower = 3})
        .Build(name, 0.5f);
}

// A quick upward pop: something lifted.
AudioClip Pop(const std::string& name) {
    return ClipSynth(0.12)
        .Tone({.duration = 0.12, .freqFrom = 480, .freqTo = 1100, .decayPower = 1.5})
        .Tone({.duration = 0.06, .freqFrom = 960, .freqTo = 2200, .gain = 0.3f})
        .Build(name);
}

// A soft low thud with a touch of dull noise: something set down.
AudioClip Thud(const std::string& name) {
    return ClipSynth(0.1)
        .Tone({.duration = 0.1, .freqFrom = 190, .freqTo = 85, .decayPower = 2})
        .Noise({.duration = 0.04, .gain = 0.4f, .smoothing = 0.85, .seed = 7})
        .Build(name);
}

// Two bright square notes, the second ringing: a coin.
AudioClip CoinChime(const std::string& name) {
    return ClipSynth(0.28)
        .Tone({.duration = 0.07, .freqFrom = NoteHz(83), .wave = Wave::Square, .gain = 0.6f})
        .Tone({.start = 0.07, .duration = 0.21, .freqFrom = NoteHz(88), .wave = Wave::Square,
               .gain = 0.6f, .decayPower = 2})
        .Build(name, 0.55f);
}

// A mechanical rattle followed by a bell: a till drawer.
AudioClip Register(const std::string& name) {
    return ClipSynth(0.4)
        .Noise({.duration = 0.08, .gain = 0.7f, .decayPower = 1, .smoothing = 0.3, .seed = 99})
        .Tone({.start = 0.06, .duration = 0.34, .freqFrom = NoteHz(91), .gain = 0.6f,
               .decayPower = 3})
        .Tone({.start = 0.06, .duration = 0.34, .freqFrom = NoteHz(98), .gain = 0.35f,
               .decayPower = 4})
        .Build(name);
}

// A dry triangle tick, repeated many times in a row while something fills.
AudioClip Tick(const std::string& name) {
    return ClipSynth(0.05)
        .Tone({.duration = 0.05, .freqFrom = 660, .wave = Wave::Triangle, .attack = 0.002,
               .decayPower = 2})
        .Build(name, 0.6f);
}

// A rising major arpeggio with a held top note: something opens up.
AudioClip Fanfare(const std::string& name) {
    ToneSpec style{.wave = Wave::Square, .gain = 0.5f, .decayPower = 0.7};
    return ClipSynth(0.6)
        .Sequence(0, 0.09, {NoteHz(72), NoteHz(76), NoteHz(79)}, style)
        .Tone({.start = 0.27, .duration = 0.33, .freqFrom = NoteHz(84), .wave = Wave::Square,
               .gain = 0.5f, .decayPower = 1.5, .vibratoHz = 6, .vibratoDepth = 0.01})
        .Build(name, 0.5f);
}

// A long sweep upward with vibrato: getting stronger.
AudioClip PowerUp(const std::string& name) {
    return ClipSynth(0.45)
        .Tone({.duration = 0.45, .freqFrom = 260, .freqTo = 1050, .wave = Wave::Saw, .gain = 0.5f,
               .attack = 0.02, .decayPower = 0.8, .vibratoHz = 14, .vibratoDepth = 0.04})
        .Build(name, 0.5f);
}

// Two sine bell notes stepping down: a choice confirmed.
AudioClip Confirm(const std::string& name) {
    return ClipSynth(0.3)
        .Tone({.duration = 0.12, .freqFrom = NoteHz(84), .decayPower = 1.5})
        .Tone({.start = 0.1, .duration = 0.2, .freqFrom = NoteHz(79), .decayPower = 2})
        .Tone({.start = 0.1, .duration = 0.2, .freqFrom = NoteHz(91), .gain = 0.25f,
               .decayPower = 3})
        .Build(name);
}

// Eight seconds at 120 beats a minute: a bass line and a broken-chord lead
// over C, A minor, F, G. Every note ends at silence inside the loop, so the
// seam is inaudible.
AudioClip MusicLoop(const std::string& name) {
    constexpr double kBeat = 0.5;
    const int roots[4] = {48, 45, 41, 43};  // C3 A2 F2 G2
    const int thirds[4] = {4, 3, 4, 4};
    ClipSynth synth(16 * kBeat);
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * 4 * kBeat;
        const int root = roots[bar];
        for (int beat = 0; beat < 4; ++beat)
            synth.Tone({.start = barStart + beat * kBeat, .duration = kBeat * 0.9,
                        .freqFrom = NoteHz(root), .wave = Wave::Triangle, .gain = 0.6f,
                        .attack = 0.01, .decayPower = 1.2});
        const int up = root + 24;
        synth.Sequence(barStart, kBeat / 2,
                       {NoteHz(up), NoteHz(up + thirds[bar]), NoteHz(up + 7),
                        NoteHz(up + 12), NoteHz(up + 7), NoteHz(up + thirds[bar]), NoteHz(up),
                        NoteHz(up + 7)},
                       {.wave = Wave::Square, .gain = 0.18f, .attack = 0.004, .decayPower = 2});
    }
    // A hat on every off-beat keeps time.
    for (int i = 0; i < 16; ++i)
        synth.Noise({.start = i * kBeat + kBeat / 2, .duration = 0.03, .gain = 0.12f,
                     .decayPower = 3, .seed = static_cast<uint32_t>(i + 11)});
    return synth.Build(name, 0.45f);
}

}  // namespace

const std::vector<ClipRecipe>& StartupClipCatalog() {
    static const std::vector<ClipRecipe> catalog = {
        {"Click", Blip},
        {"ItemCollect", Pop},
        {"ItemPlace", Thud},
        {"MoneyCollect", CoinChime},
        {"CashBilling", Register},
        {"BuyPoint", Tick},
        {"Unlock", Fanfare},
        {"Upgrade", PowerUp},
        {"Buy", Confirm},
        {kMusicLoopClipName, MusicLoop},
    };
    return catalog;
}

}  // namespace sf
