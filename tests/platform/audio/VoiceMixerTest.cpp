// The mix function a device callback pulls from.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/NullAudioBackend.h"

namespace sf {
namespace {

ClipPtr Constant(float value, size_t samples, int rate = AudioClip::kRate22k) {
    return std::make_shared<const AudioClip>(AudioClip{"c", rate, std::vector<float>(samples, value)});
}

// The buffer starts at 9.0, so a sample the mixer leaves unwritten cannot pass for silence.
std::vector<float> Mix(VoiceMixer& m, int frames, int channels, int rate) {
    std::vector<float> out(static_cast<size_t>(frames * channels), 9.0f);
    m.Mix(out.data(), frames, channels, rate);
    return out;
}

TEST(VoiceMixer, SumsVoicesAppliesVolumeAndClamps) {
    VoiceMixer m;
    m.Play({1, Constant(0.5f, 100), 0.5f});
    m.Play({2, Constant(0.25f, 100), 1.0f});
    EXPECT_FLOAT_EQ(Mix(m, 4, 2, 22050)[3], 0.5f);  // 0.25 + 0.25 on both channels
    // The first two voices are still playing, so the raw sum is 0.25 + 0.25 + 1.0 = 1.5, which has
    // to come out as 1.0.
    m.Play({3, Constant(1.0f, 100), 1.0f});
    EXPECT_FLOAT_EQ(Mix(m, 4, 1, 22050)[0], 1.0f);
}

TEST(VoiceMixer, ResamplesAndDropsFinishedVoices) {
    VoiceMixer m;
    m.Play({1, Constant(0.5f, 100, 22050), 1.0f});
    // 100 samples at 22.05 kHz last 200 frames at 44.1 kHz.
    std::vector<float> out = Mix(m, 300, 1, 44100);
    // Frame 199 is the last one the clip covers and 200 the first past its end. The voice is gone
    // as soon as this one Mix call returns.
    EXPECT_FLOAT_EQ(out[199], 0.5f);
    EXPECT_FLOAT_EQ(out[200], 0.0f);
    EXPECT_EQ(m.ActiveVoices(), 0);
}

TEST(VoiceMixer, LoopingVoiceWrapsAndMutedVoiceAdvancesSilently) {
    VoiceMixer m;
    m.Play({1, Constant(0.5f, 10), 1.0f, true});
    m.Play({2, Constant(0.5f, 10), 1.0f, false, true});
    // In 25 frames the looping voice wraps twice and stands at sample 5 of its third pass, while
    // the muted one ends after 10.
    std::vector<float> out = Mix(m, 25, 1, 22050);
    EXPECT_FLOAT_EQ(out[24], 0.5f);
    EXPECT_TRUE(m.IsActive(1));
    EXPECT_FALSE(m.IsActive(2)) << "muted voices still run out";
    m.SetLoop(1, false);
    // Five samples are left of the current pass, so 10 frames are enough to finish the voice once
    // it no longer loops.
    Mix(m, 10, 1, 22050);
    EXPECT_EQ(m.ActiveVoices(), 0);
}

TEST(NullAudioBackend, TracksPlaybackInEngineTimeFromTheNextFrame) {
    NullAudioBackend b;
    b.Play({7, Constant(0.5f, 22050), 1.0f});  // one second
    b.Advance(0.5);                             // the frame it started in
    EXPECT_DOUBLE_EQ(b.PositionOf(7), 0.0);
    b.Advance(0.5);
    EXPECT_NEAR(b.PositionOf(7), 0.5, 1e-9);
    b.Advance(0.5);
    EXPECT_FALSE(b.IsActive(7));
    EXPECT_EQ(b.VoicesStarted(), 1);
}

TEST(VoiceMixer, IgnoresEmptyClipsAndBadBuffers) {
    VoiceMixer m;
    m.Play({1, nullptr});
    m.Play({2, Constant(0.5f, 0)});
    EXPECT_EQ(m.ActiveVoices(), 0);
    m.Play({3, Constant(0.5f, 10)});
    m.Mix(nullptr, 10, 1, 22050);
    std::vector<float> out = Mix(m, 4, 1, 0);  // no rate: silence, voice untouched
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // Voice 3 would have moved if either the null buffer or the zero rate had consumed samples.
    EXPECT_DOUBLE_EQ(m.PositionOf(3), 0.0);
}

}  // namespace
}  // namespace sf
