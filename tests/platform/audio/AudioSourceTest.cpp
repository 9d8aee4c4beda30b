// Audio sources in headless time: how long they play, mute, loop, one-shots,
// enable/disable and scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/engine/Engine.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

// The length of one engine tick in seconds, used as the tolerance wherever a sound may end between
// two frames.
constexpr double kFrame = 1.0 / 60.0;

// Lengths used here are whole numbers of samples at 44.1 kHz.
ClipPtr ToneClip(double seconds, int rate = AudioClip::kRate44k) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    // A constant level of 0.5 makes the mixed peak predictable. At 44.1 kHz, 0.25 s becomes 11025
    // samples; rounding keeps a product that falls just under a whole number from losing a sample.
    clip->samples.assign(static_cast<size_t>(std::lround(seconds * rate)), 0.5f);
    return clip;
}

AudioSource* NewSourceIn(Engine& engine, ClipPtr clip, bool playOnAwake = false) {
    SceneObject* o = engine.ActiveScene().CreateObject("Speaker");
    auto* s = o->AddComponent<AudioSource>();
    // playOnAwake defaults to on, so it is set before the clip: at no moment does the source hold
    // a clip with an unwanted automatic start.
    s->playOnAwake = playOnAwake;
    s->clip = std::move(clip);
    return s;
}

NullAudioBackend& HeadlessBackend(AudioSystem& audio) {
    // The cast is unchecked, so it holds only while the system runs on its headless backend. The
    // tests here keep to that: the one SetBackend call passes null, which gives a fresh headless
    // one.
    return static_cast<NullAudioBackend&>(audio.backend());
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterAudioTypes(); }

    AudioSource* NewSource(ClipPtr clip, bool playOnAwake = false) {
        return NewSourceIn(engine, std::move(clip), playOnAwake);
    }
    // Ticks until the source stops; returns the engine time that passed.
    double PlayedSeconds(AudioSource* s, int maxFrames = 100000) {
        const double start = engine.world().time.unscaledTime;
        // The frame limit, about 28 minutes of engine time, keeps a source that never stops from
        // hanging the test.
        for (int i = 0; i < maxFrames && s->isPlaying(); ++i) engine.Tick();
        return engine.world().time.unscaledTime - start;
    }
    NullAudioBackend& backend() { return HeadlessBackend(audio); }
    // Mixes a short mono block, 256 frames or about 12 ms at 22.05 kHz, and returns the largest
    // absolute sample, so 0 means silence. Mixing must not use up the source's playing time, since
    // the mute test measures the remaining length after three mixes.
    float MixPeak(int frames = 256) {
        std::vector<float> out(static_cast<size_t>(frames));
        backend().Mix(out.data(), frames, 1, AudioClip::kRate22k);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        return peak;
    }

    Engine engine;
    // Declared after the engine because its initialiser installs the system there.
    AudioSystem& audio = engine.Install<AudioSystem>();
};

struct LengthCase {
    const char* name;
    double seconds;
    int rate;
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class PlaysForClipLength : public AudioSourceTest,
                           public ::testing::WithParamInterface<LengthCase> {};

// A clip plays from the frame it starts until the first frame at or past its
// end: exactly its length when that is a whole number of frames, otherwise
// less than one frame longer.
TEST_P(PlaysForClipLength, InHeadlessTime) {
    AudioSource* s = NewSource(ToneClip(GetParam().seconds, GetParam().rate));
    engine.Tick();
    s->Play();
    ASSERT_TRUE(s->isPlaying());
    const double played = PlayedSeconds(s);
    // The clip at 0.3071 s spans 18.4 frames and so stops after 19, at about 0.317 s; the one at
    // 0.2 s stops after exactly 12. The 1e-9 absorbs rounding from adding up frame times.
    EXPECT_GE(played, GetParam().seconds - 1e-9);
    EXPECT_LT(played, GetParam().seconds + kFrame);
    EXPECT_EQ(backend().ActiveVoices(), 0) << "the headless voice outlived the clip";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, PlaysForClipLength,
    ::testing::Values(LengthCase{"FifthSecond22k", 0.2, 22050}, LengthCase{"HalfSecond44k", 0.5, 44100},
                      LengthCase{"OneFrame", kFrame, 44100}, LengthCase{"OffGrid", 0.3071, 22050},
                      LengthCase{"TwoSeconds", 2.0, 44100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, ExactlyTheLengthWhenAWholeNumberOfFrames) {
    AudioSource* s = NewSource(ToneClip(0.25));
    engine.Tick();
    s->Play();
    // A length of 0.25 s is 15 frames, so the source must still play after each of the first 14.
    for (int i = 0; i < 14; ++i) {
        engine.Tick();
        ASSERT_TRUE(s->isPlaying()) << "stopped early, frame " << i + 1;
    }
    engine.Tick();  // 15 frames = 0.25 s
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsPlaying) {
    AudioSource* s = NewSource(ToneClip(0.5));
    engine.Tick();
    // Set before Play, so the very first mix, taken before a tick, has to be silent already.
    s->mute = true;
    s->Play();
    EXPECT_EQ(MixPeak(), 0.0f);
    engine.Run(10);
    EXPECT_TRUE(s->isPlaying());
    s->mute = false;
    engine.Tick();  // the change reaches the backend with the next frame
    EXPECT_GT(MixPeak(), 0.4f);
    s->mute = true;
    engine.Tick();
    EXPECT_EQ(MixPeak(), 0.0f);
    // Muted frames count as played. The ticks so far are 10 + 1 + 1 = 12 of the clip's 30 frames,
    // which leaves 18, or 0.3 s.
    EXPECT_NEAR(PlayedSeconds(s), 0.5 - 12 * kFrame, 1e-9);
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilSwitchedOffThenFinishesTheLap) {
    AudioSource* s = NewSource(ToneClip(0.25));
    s->loop = true;
    engine.Tick();
    s->Play();
    engine.Run(60);  // four laps
    EXPECT_TRUE(s->isPlaying());
    // The position is counted within the lap, not from the first start, so it stays below the clip
    // length after a full second.
    EXPECT_LT(s->time(), 0.25);
    engine.Run(6);  // 0.1 s into the fifth lap
    // Switching the loop off does not cut the sound: 0.25 - 0.1 leaves 0.15 s of the current lap
    // to play.
    s->loop = false;
    EXPECT_NEAR(PlayedSeconds(s), 0.15, kFrame);
}

TEST_F(AudioSourceTest, OneShotPlaysOnTopAndEndsWithItsOwnLength) {
    AudioSource* s = NewSource(ToneClip(1.0));
    engine.Tick();
    // Play is never called here, so isPlaying has to count one-shots too. The source must stop
    // after 0.1 s rather than the 1.0 s of its own clip.
    s->PlayOneShot(ToneClip(0.1));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(PlayedSeconds(s), 0.1, kFrame);
    EXPECT_EQ(s->clip->length(), 1.0) << "a one-shot must not replace the clip";
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEndsEverything) {
    AudioSource* s = NewSource(ToneClip(0.5));
    engine.Tick();
    s->Play();
    // Half the clip is used up before the second Play. Had that call resumed or been ignored, 0.25
    // s would remain instead of 0.5.
    engine.Run(15);
    s->Play();  // from the start again
    EXPECT_NEAR(PlayedSeconds(s), 0.5, kFrame);
    // The source has run out by now, so the two voices counted below are this start and the
    // one-shot. Stop has to end both.
    s->Play();
    s->PlayOneShot(ToneClip(0.5));
    EXPECT_EQ(backend().ActiveVoices(), 2);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisableStops) {
    AudioSource* s = NewSource(nullptr);
    // Disabled first, so that the later SetEnabled(true) is a real change that finds the clip and
    // the flag in place. The sound must start within that call, without a tick.
    s->SetEnabled(false);
    s->clip = ToneClip(1.0);
    s->playOnAwake = true;
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend().ActiveVoices(), 0);
    s->Play();  // inactive: nothing to advance it, so it must not start
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceIsDroppedWithoutTouchingIt) {
    AudioSource* s = NewSource(ToneClip(1.0));
    engine.Tick();
    s->Play();
    // From here on `s` may dangle, so only the backend is asked. The frames give the audio system
    // its chance to drop the voice.
    engine.ActiveScene().Destroy(s->gameObject());
    engine.Run(3);
    EXPECT_EQ(backend().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, SceneFileNamesClipsFromTheWorldsLibrary) {
    // The library must be installed and the replacement added before loading, because the scene's
    // clip names are looked up during the load.
    ClipLibrary& clips = engine.Install<ClipLibrary>();
    // Replaced in this world only: the scene must get this one.
    clips.Add(AudioClip{"Click", AudioClip::kRate22k, std::vector<float>(441, 0.25f)});
    ASSERT_EQ(engine.Scenes().LoadNow(std::string(SHOPFLOOR_SOURCE_DIR) +
                                      "/tests/fixtures/platform/audio/sources.json"),
              "");
    auto* music = engine.ActiveScene().FindObject("Music")->GetComponent<AudioSource>();
    auto* fx = engine.ActiveScene().FindObject("Effects")->GetComponent<AudioSource>();
    ASSERT_TRUE(music && fx);
    EXPECT_EQ(music->clip->name, "Music");
    EXPECT_TRUE(music->isPlaying()) << "playOnAwake defaults to on";
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    // Pointers are compared: the source shares the library's clip rather than holding a copy.
    EXPECT_EQ(music->clip, clips.Find("Music"));
    EXPECT_EQ(fx->clip, clips.Find("Click"));
    // The sample count tells the replacement Click from the generated one.
    EXPECT_EQ(fx->clip->samples.size(), 441u);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AudioSourceTest, UnknownClipNameIsALoadError) {
    engine.Install<ClipLibrary>();
    // A failed load returns its error text, which has to name the missing clip so that the scene
    // file can be corrected.
    const std::string err = engine.Scenes().LoadNow(
        std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/audio/unknown_clip.json");
    EXPECT_NE(err.find("NoSuchSound"), std::string::npos) << err;
}

// Two games side by side: each world's sources run on its own audio system,
// voice numbering and time, whichever world ticks.
TEST(AudioWorlds, TwoEnginesPlayIndependently) {
    Engine a, b;
    AudioSystem& audioA = a.Install<AudioSystem>();
    AudioSystem& audioB = b.Install<AudioSystem>();
    AudioSource* sa = NewSourceIn(a, ToneClip(0.25));
    AudioSource* sb = NewSourceIn(b, ToneClip(0.25));
    a.Tick();
    b.Tick();
    sa->Play();
    sb->Play();
    // Both worlds hand out voice 1. With a shared counter the second source would have got another
    // number.
    EXPECT_TRUE(HeadlessBackend(audioA).IsActive(1)) << "voice numbers are per world";
    EXPECT_TRUE(HeadlessBackend(audioB).IsActive(1));
    EXPECT_EQ(HeadlessBackend(audioA).ActiveVoices(), 1);
    EXPECT_EQ(HeadlessBackend(audioB).ActiveVoices(), 1);

    // Thirty frames are twice the length of b's clip, while a has not ticked since its Play.
    b.Run(30);  // half a second of b's time only
    EXPECT_FALSE(sb->isPlaying());
    EXPECT_EQ(HeadlessBackend(audioB).ActiveVoices(), 0);
    EXPECT_TRUE(sa->isPlaying()) << "a's source moved on with b's frames";
    EXPECT_EQ(HeadlessBackend(audioA).ActiveVoices(), 1);

    audioB.SetBackend(nullptr);  // a fresh headless backend in b only
    EXPECT_EQ(HeadlessBackend(audioA).ActiveVoices(), 1);
    // Fifteen frames are the full 0.25 s, so none of a's clip was used up by b's frames or its
    // change of backend. One voice started in total shows that nothing restarted it.
    a.Run(15);
    EXPECT_FALSE(sa->isPlaying());
    EXPECT_EQ(HeadlessBackend(audioA).VoicesStarted(), 1);
}

}  // namespace
}  // namespace sf
