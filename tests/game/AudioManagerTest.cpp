// The sound player: playing by name through one source, the on/off toggle
// with its "Sound" marker, and the single instance across scene loads.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Vibration.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/AudioManager.h"
#include "state/HapticPulse.h"
#include "state/PrefKeys.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class AudioManagerTest : public GameTest {
protected:
    // Tests that need a saved setting must write it before calling this. A failed ASSERT here
    // returns only from this helper, not from the test that called it.
    void LoadPlayer() {
        ASSERT_EQ(Load("sound.json"), "");
        player = shared().AudioManager.Instance.Get();
        ASSERT_NE(player, nullptr);
        source = player->audioSource.Get();
        button = scene().FindObject("SoundButton")->GetComponent<Image>();
        ASSERT_TRUE(source && button);
        engine().Tick();
    }
    // These stay null until LoadPlayer runs, so tests that skip it must not use them.
    AudioManager* player = nullptr;
    AudioSource* source = nullptr;
    Image* button = nullptr;
};

// The expected text has two spaces after the name, and the list is compared whole, so a second
// error line would fail too.
TEST_F(AudioManagerTest, UnknownNameLogsOneErrorAndPlaysNothing) {
    LoadPlayer();
    player->Play("Nope");
    engine().Tick();
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Nope  AudioClip Not Found"});
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip, nullptr);
}

// The failed lookup must come before any change to the source: both the clip and its playing state
// have to survive it.
TEST_F(AudioManagerTest, UnknownNameDoesNotDisturbTheEffectPlaying) {
    LoadPlayer();
    player->Play("Click");
    engine().Tick();
    player->Play("Nope");
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name, "Click");
}

TEST_F(AudioManagerTest, TheClipAlreadyPlayingIsNotRestarted) {
    LoadPlayer();
    player->Play("Click");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name, "Click");
    engine().Tick();
    engine().Tick();
    const double into = source->time();
    // With the position still at 0, a restart would look the same as no restart and the comparison
    // below would prove nothing.
    ASSERT_GT(into, 0);
    player->Play("Click");
    EXPECT_DOUBLE_EQ(source->time(), into);
    EXPECT_TRUE(ErrorLines().empty());
}

// The marker works by presence: the "Sound" key exists while sound is off and is removed when it
// is on again.
TEST_F(AudioManagerTest, ToggleFlipsMutePictureAndMarker) {
    LoadPlayer();
    EXPECT_FALSE(store().HasKey("Sound"));
    player->SoundToggle();
    EXPECT_FALSE(player->soundToggle);
    EXPECT_TRUE(source->mute);
    EXPECT_EQ(button->sprite, "sound_off");
    ASSERT_TRUE(store().HasKey("Sound"));
    EXPECT_EQ(store().GetString("Sound", "x"), "");
    player->SoundToggle();
    EXPECT_TRUE(player->soundToggle);
    EXPECT_FALSE(source->mute);
    EXPECT_EQ(button->sprite, "sound_on");
    EXPECT_FALSE(store().HasKey("Sound"));
}

TEST_F(AudioManagerTest, RestartWithSoundOffStartsMuted) {
    // Written before the scene loads, so the player finds the marker when it starts, as after a
    // restart.
    store().SetString("Sound", "");
    LoadPlayer();
    EXPECT_FALSE(player->soundToggle);
    EXPECT_TRUE(source->mute);
    EXPECT_EQ(button->sprite, "sound_off");
    EXPECT_TRUE(store().HasKey("Sound"));
}

TEST_F(AudioManagerTest, OneInstanceSurvivesSceneLoads) {
    LoadPlayer();
    player->SoundToggle();  // muted: a second player must not flip it back
    ASSERT_EQ(Load("sound.json"), "");
    engine().Tick();
    // The scene brings its own player on each load, so the same pointer and a count of one show
    // that the first was kept and the newcomer removed.
    EXPECT_EQ(shared().AudioManager.Instance.Get(), player);
    EXPECT_EQ(scene().FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_FALSE(player->soundToggle);
    // Any object of the game reaches the one player.
    AudioManager::PlaySound(*scene().FindObject("SoundButton"), "ItemCollect");
    // The clip is set although the player is muted: muting silences the source but does not stop
    // effects from being chosen.
    EXPECT_EQ(source->clip->name, "ItemCollect");
}

// LoadPlayer is left out on purpose, so there is no instance, and the call must return without
// logging an error.
TEST_F(AudioManagerTest, PlaySoundWithoutPlayerDoesNothing) {
    AudioManager::PlaySound(*scene().CreateObject("Caller"), "Click");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(AudioManagerTest, HapticPulseOnlyWhileHapticStatusIsOne) {
    SceneObject& caller = *scene().CreateObject("Caller");
    // Pairs of status and expected pulses. Status 2 gives none, so the test is for exactly 1, not
    // for any nonzero value.
    const std::pair<int, size_t> cases[] = {{1, 1}, {0, 0}, {2, 0}};
    for (const auto& [status, pulses] : cases) {
        // Pulses add up in the log, so without this the one from status 1 would be counted again
        // for status 0.
        world().vibration().Clear();
        prefs().SetHapticStatus(status);
        HapticPulse(caller);
        const auto got = world().vibration().Pulses();
        ASSERT_EQ(got.size(), pulses) << status;
        if (pulses) {
            EXPECT_EQ(got[0].durationMs, 30);
        }
    }
    world().vibration().Clear();
    // Wipes the status 2 left by the loop; with nothing stored, the pulse must still come.
    store().DeleteAll();  // fresh install: on
    HapticPulse(caller);
    EXPECT_EQ(world().vibration().Pulses().size(), 1u);
}

}  // namespace
}  // namespace sf
