/*
 * Plays a fixed script of four taps on the settings panel, at most once per object. Due tells when
 * it may start, Begin arms it, and Step then runs each frame until it returns false. After that
 * done_ keeps Due false, whether the script finished or a tap missed.
 */
#include "app/bot/SettingsCheck.h"

#include <array>

#include "app/bot/BotActions.h"
#include "app/bot/BotWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

struct Tap {
    const char* path;
    const char* line;
};

// Due looks for the first path, so the pause button must stay at index 0.
constexpr std::array<Tap, 4> kTaps{{
    {"Canvas/GamePanel/Pause", "open the settings"},
    {"Canvas/SettingsPanel/Card/SoundSwitch", "switch the sound off"},
    {"Canvas/SettingsPanel/Card/SoundSwitch", "switch the sound on again"},
    {"Canvas/SettingsPanel/Card/CloseButton", "close the settings"},
}};

}  // namespace

bool SettingsCheck::Due(const BotWorld& world, const Scene& scene, double now) const {
    if (done_ || busy_ || now < kAfter || world.tutorial.shown()) return false;
    const SceneObject* pause = scene.FindObject(kTaps[0].path);
    return pause && pause->activeInHierarchy();
}

void SettingsCheck::Begin(double now) {
    busy_ = true;
    next_ = 0;
    // The first tap is due at once, in the first Step that follows.
    nextTap_ = now;
}

bool SettingsCheck::Step(Scene& scene, BotActions& actions, double now, std::string& logLine) {
    actions.Hold();
    // Frames between taps return here and leave logLine as the caller passed it.
    if (!busy_ || now < nextTap_) return busy_;
    const Tap& tap = kTaps[static_cast<size_t>(next_)];
    const UiPressResult pressed = actions.Press(scene, tap.path);
    logLine = pressed ? tap.line : std::string("could not ") + tap.line + ": " + pressed.reason;
    nextTap_ = now + kTapPause;
    // A tap that misses ends the try: the panel would be left in a state the
    // rest cannot mend.
    if (!pressed || ++next_ == static_cast<int>(kTaps.size())) {
        busy_ = false;
        done_ = true;
    }
    return busy_;
}

}  // namespace sf::app
