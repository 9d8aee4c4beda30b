// The generated clips: one per sound name the game plays, each audible,
// unclipped and unlike every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"

namespace sf {
namespace {

// Every name scene files and game code play, plus the music loop.
const std::vector<std::string> kSoundNames = {"Click",       "ItemCollect", "ItemPlace",
                                              "MoneyCollect", "CashBilling", "BuyPoint",
                                              "Unlock",      "Upgrade",     "Buy",
                                              kMusicLoopClipName};

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// Normalised correlation over the shorter clip: 1 for identical shapes.
double Similarity(const AudioClip& a, const AudioClip& b) {
    const size_t n = std::min(a.samples.size(), b.samples.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += double(a.samples[i]) * b.samples[i];
        aa += double(a.samples[i]) * a.samples[i];
        bb += double(b.samples[i]) * b.samples[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

class EveryClipName : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClipName, IsAudibleUnclippedAndShort) {
    ClipPtr clip = ClipLibrary::Instance().Find(GetParam());
    ASSERT_TRUE(clip) << GetParam() << " has no clip";
    EXPECT_EQ(clip->name, GetParam());
    EXPECT_TRUE(clip->sampleRate == AudioClip::kRate22k || clip->sampleRate == AudioClip::kRate44k);
    EXPECT_GT(clip->length(), 0.02);
    EXPECT_LE(clip->length(), GetParam() == kMusicLoopClipName ? 30.0 : 1.0);
    EXPECT_GT(Rms(clip->samples), 0.02) << "too quiet";
    for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EveryClipName, ::testing::ValuesIn(kSoundNames),
                         [](const auto& info) { return info.param; });

TEST(ClipLibrary, NoTwoNamesShareASound) {
    for (size_t i = 0; i < kSoundNames.size(); ++i)
        for (size_t j = i + 1; j < kSoundNames.size(); ++j) {
            ClipPtr a = ClipLibrary::Instance().Find(kSoundNames[i]);
            ClipPtr b = ClipLibrary::Instance().Find(kSoundNames[j]);
            ASSERT_TRUE(a && b);
            EXPECT_LT(Similarity(*a, *b), 0.8) << a->name << " sounds like " << b->name;
        }
}

TEST(ClipLibrary, MusicLoopSeamIsSilent) {
    ClipPtr music = ClipLibrary::Instance().Find(kMusicLoopClipName);
    ASSERT_TRUE(music);
    // Both ends near zero: looping back does not click.
    EXPECT_LT(std::fabs(music->samples.front()), 0.02f);
    EXPECT_LT(std::fabs(music->samples.back()), 0.02f);
}

TEST(ClipLibrary, UnknownNameIsNullAndAddReplacesByName) {
    ClipLibrary lib({{"A", [](const std::string& n) { return AudioClip{n, 22050, {0.5f}}; }}});
    EXPECT_EQ(lib.Find("B"), nullptr);
    lib.Add(AudioClip{"A", 22050, {0.1f, 0.2f}});
    lib.Add(AudioClip{"B", 22050, {0.3f}});
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(lib.Find("A")->samples.size(), 2u);
}

}  // namespace
}  // namespace sf
