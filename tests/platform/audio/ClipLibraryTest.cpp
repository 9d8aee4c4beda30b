// The generated clips: one per sound name the game plays, each audible,
// unclipped and unlike every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Engine.h"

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

// The start-up library as a game installs it.
class StartupLibrary {
protected:
    Engine engine;
    ClipLibrary& library = engine.Install<ClipLibrary>();
};

class EveryClipName : public StartupLibrary, public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClipName, IsAudibleUnclippedAndShort) {
    ClipPtr clip = library.Find(GetParam());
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

class ClipLibraryTest : public StartupLibrary, public ::testing::Test {};

TEST_F(ClipLibraryTest, IsTheWorldsLibraryWithEveryStartupClip) {
    EXPECT_EQ(&engine.world().clips(), &library);
    std::vector<std::string> catalog;
    for (const ClipRecipe& r : StartupClipCatalog()) catalog.push_back(r.name);
    EXPECT_EQ(library.Names(), catalog);
}

TEST_F(ClipLibraryTest, NoTwoNamesShareASound) {
    for (size_t i = 0; i < kSoundNames.size(); ++i)
        for (size_t j = i + 1; j < kSoundNames.size(); ++j) {
            ClipPtr a = library.Find(kSoundNames[i]);
            ClipPtr b = library.Find(kSoundNames[j]);
            ASSERT_TRUE(a && b);
            EXPECT_LT(Similarity(*a, *b), 0.8) << a->name << " sounds like " << b->name;
        }
}

TEST_F(ClipLibraryTest, MusicLoopSeamIsSilent) {
    ClipPtr music = library.Find(kMusicLoopClipName);
    ASSERT_TRUE(music);
    // Both ends near zero: looping back does not click.
    EXPECT_LT(std::fabs(music->samples.front()), 0.02f);
    EXPECT_LT(std::fabs(music->samples.back()), 0.02f);
}

TEST(ClipLibrary, UnknownNameIsNullAndAddReplacesByName) {
    World world;
    ClipLibrary lib(world, {{"A", [](const std::string& n) { return AudioClip{n, 22050, {0.5f}}; }}});
    EXPECT_EQ(lib.Find("B"), nullptr);
    lib.Add(AudioClip{"A", 22050, {0.1f, 0.2f}});
    lib.Add(AudioClip{"B", 22050, {0.3f}});
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(lib.Find("A")->samples.size(), 2u);
}

// Synthesis waits for the first use and runs once; a clip added before that
// still comes after, and replaces, the catalog's.
TEST(ClipLibrary, RunsItsRecipesOnceOnFirstUse) {
    int made = 0;
    auto recipe = [&made](const std::string& n) {
        ++made;
        return AudioClip{n, 22050, {0.5f}};
    };
    World world;
    ClipLibrary lib(world, {{"A", recipe}, {"B", recipe}});
    EXPECT_EQ(made, 0) << "a world that names no clip pays for none";
    lib.Add(AudioClip{"A", 22050, {0.1f, 0.2f}});
    EXPECT_EQ(made, 2);
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(lib.Find("A")->samples.size(), 2u);
    lib.Find("B");
    EXPECT_EQ(made, 2);
}

// Two games side by side: a clip one adds or replaces is not heard in the other.
TEST(ClipLibrary, EachWorldHasItsOwn) {
    const std::vector<ClipRecipe> recipes = {
        {"A", [](const std::string& n) { return AudioClip{n, 22050, {0.5f}}; }}};
    Engine first, second;
    ClipLibrary& one = first.Install<ClipLibrary>(recipes);
    ClipLibrary& two = second.Install<ClipLibrary>(recipes);
    one.Add(AudioClip{"A", 22050, {0.1f, 0.2f}});
    one.Add(AudioClip{"B", 22050, {0.3f}});
    EXPECT_EQ(two.Find("A")->samples.size(), 1u);
    EXPECT_EQ(two.Find("B"), nullptr);
    EXPECT_EQ(&second.world().clips(), &two);
}

}  // namespace
}  // namespace sf
