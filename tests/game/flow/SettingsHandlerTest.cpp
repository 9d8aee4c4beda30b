// The settings panel's switches: saved at once, shown (picture, knob,
// labels, the music's mute), restored whenever the panel is shown, left
// alone by a status that is neither 0 nor 1; the sound switch tells the
// game manager.
#include <gtest/gtest.h>

#include "flow/SettingsHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Loads a settings scene, drives its panel through the handler and compares the saved status, the
// widgets of each switch and the mute of the music source. SetUp leaves the panel inactive, so a
// test can write preferences before Show activates it and lets frames run. The sound switch is
// followed through a subscription that counts the game manager's toggle events, apart from the
// saved sound status.
class SettingsHandlerTest : public GameTest {
protected:
    void SetUp() override {
        const std::string file = (FixtureAssets() / "flow" / "settings.json").string();
        ASSERT_EQ(engine().Scenes().LoadNow(file), "");
        panel = scene().FindObject("Canvas")->Find("SettingsPanel");  // inactive: found from its parent
        ASSERT_NE(panel, nullptr);
        handler = panel->GetComponent<SettingsHandler>();
        shared().GameManager.a_OnToggleSound.Subscribe(this, [this] { ++soundToggles; });
    }
    void Show() {
        panel->SetActive(true);
        // Look tests the knob's x for equality, so the wait has to be long enough for the switches
        // to settle on exactly kOnX or kOffX.
        engine().RunFor(0.3);
    }
    // What the switch named `name` shows: "on", "off" or "mixed".
    std::string Look(const std::string& name) {
        SceneObject* sw = panel->Find(name);
        const bool on = sw->Find("On")->activeSelf(), off = sw->Find("Off")->activeSelf();
        const std::string& sprite = sw->GetComponent<Image>()->sprite;
        const float knob = sw->Find("Knob")->GetComponent<RectTransform>()->anchoredPosition.x;
        // All four signs must agree. An active On child beside the sprite switch_off, or a knob
        // still between its two ends, gives "mixed", which fails a test that expects either side.
        if (on && !off && sprite == "switch_on" && knob == SettingsHandler::kOnX) return "on";
        if (off && !on && sprite == "switch_off" && knob == SettingsHandler::kOffX) return "off";
        return "mixed";
    }
    bool MusicMuted() { return scene().FindObject("Music")->GetComponent<AudioSource>()->mute; }

    SceneObject* panel = nullptr;
    SettingsHandler* handler = nullptr;
    int soundToggles = 0;
};

TEST_F(SettingsHandlerTest, AFreshInstallShowsEverySwitchOn) {
    Show();
    for (const char* s : {"MusicSwitch", "SoundSwitch", "HapticSwitch"}) EXPECT_EQ(Look(s), "on") << s;
    EXPECT_FALSE(MusicMuted());
    EXPECT_EQ(soundToggles, 0) << "restoring does not flip the sound player";
}

TEST_F(SettingsHandlerTest, TogglesSaveAtOnceAndShowTheirSide) {
    Show();
    handler->ToggleMusic();
    handler->ToggleSound();
    handler->ToggleHaptic();
    EXPECT_EQ(prefs().MusicStatus(), 0);
    EXPECT_EQ(prefs().SoundStatus(), 0);
    EXPECT_EQ(prefs().HapticStatus(), 0);
    EXPECT_TRUE(MusicMuted());
    EXPECT_EQ(soundToggles, 1);
    engine().RunFor(0.3);
    for (const char* s : {"MusicSwitch", "SoundSwitch", "HapticSwitch"}) EXPECT_EQ(Look(s), "off") << s;
    handler->ToggleMusic();
    handler->ToggleSound();
    engine().RunFor(0.3);
    EXPECT_EQ(Look("MusicSwitch"), "on");
    EXPECT_EQ(Look("SoundSwitch"), "on");
    EXPECT_FALSE(MusicMuted());
    // The event is raised in both directions: once for switching off, once for switching back on.
    EXPECT_EQ(soundToggles, 2);
}

TEST_F(SettingsHandlerTest, ShowingThePanelRestoresTheSavedSwitches) {
    prefs().SetMusicStatus(0);
    prefs().SetHapticStatus(0);
    Show();
    EXPECT_EQ(Look("MusicSwitch"), "off");
    EXPECT_EQ(Look("SoundSwitch"), "on");
    EXPECT_EQ(Look("HapticSwitch"), "off");
    EXPECT_TRUE(MusicMuted());
}

TEST_F(SettingsHandlerTest, AStatusNeitherZeroNorOneLeavesItsSwitchAlone) {
    prefs().SetHapticStatus(7);
    Show();
    handler->ToggleHaptic();
    // A toggle that simply turned every nonzero status into 0 would lose the 7 here.
    EXPECT_EQ(prefs().HapticStatus(), 7);
    handler->ToggleSound();  // the game manager hears it whatever the status
    EXPECT_EQ(soundToggles, 1);
}

}  // namespace
}  // namespace sf
