/*
 * Keeps the switches in step with their saved statuses through one shared path: Apply reads the
 * status and picks the new state, then Set saves and shows it. The Which value selects both the
 * button and the preference. Music adds a mute, and sound adds a signal to the game manager.
 */
#include "flow/SettingsHandler.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {

void SettingsHandler::OnEnable() {
    // With flip false this redraws the saved state. It goes through Apply, not ToggleSound, so
    // opening the panel does not flip the sound player.
    for (Which w : {Which::Music, Which::Sound, Which::Haptic}) Apply(w, false);
}

void SettingsHandler::ToggleMusic() { Apply(Which::Music, true); }

void SettingsHandler::ToggleSound() {
    // Saved before the slot is raised, so its listeners find the new status already stored.
    Apply(Which::Sound, true);
    Shared(*this).GameManager.a_OnToggleSound.Raise();
}

void SettingsHandler::ToggleHaptic() { Apply(Which::Haptic, true); }

void SettingsHandler::Apply(Which which, bool flip) {
    const int status = Saved(which);
    if (status != 0 && status != 1) return;
    // A toggle turns 0 into on and 1 into off: a saved 1 calls Set with false, which stores 0.
    // Without flip, 1 stays on and 0 stays off.
    Set(which, flip ? status == 0 : status == 1);
}

void SettingsHandler::Set(Which which, bool on) {
    Save(which, on ? 1 : 0);
    SettingsButton& b = ButtonOf(which);
    if (Image* bg = b.image_bg.Get()) bg->sprite = on ? sprite_On : sprite_Off;
    if (RectTransform* knob = b.rect_handle.Get()) {
        // Ends a slide still under way; otherwise two quick taps would leave two tweens pulling x
        // towards -1 and -90 at once.
        Tweens::Kill(knob);
        Tweens::Float(
            knob, [knob] { return knob->anchoredPosition.x; }, [knob](float x) { knob->anchoredPosition.x = x; },
            on ? kOnX : kOffX, kKnobSeconds);
    }
    if (SceneObject* o = b.text_on.Get()) o->SetActive(on);
    if (SceneObject* o = b.text_off.Get()) o->SetActive(!on);
    // Muted here directly, as the slot raised by ToggleSound concerns only the sound switch.
    if (which == Which::Music)
        if (AudioSource* music = _audioSource.Get()) music->mute = !on;
}

SettingsButton& SettingsHandler::ButtonOf(Which which) {
    return which == Which::Music ? _music : which == Which::Sound ? _sound : _haptic;
}

int SettingsHandler::Saved(Which which) {
    PrefKeys prefs = Prefs(*this);
    return which == Which::Music ? prefs.MusicStatus() : which == Which::Sound ? prefs.SoundStatus() : prefs.HapticStatus();
}

void SettingsHandler::Save(Which which, int status) {
    PrefKeys prefs = Prefs(*this);
    if (which == Which::Music) prefs.SetMusicStatus(status);
    if (which == Which::Sound) prefs.SetSoundStatus(status);
    if (which == Which::Haptic) prefs.SetHapticStatus(status);
}

void SettingsHandler::Describe(TypeBuilder<SettingsHandler>& t) {
    t.Name("SettingsHandler")
        .Field("_music", &SettingsHandler::_music)
        .Field("_audioSource", &SettingsHandler::_audioSource)
        .Field("_sound", &SettingsHandler::_sound)
        .Field("_haptic", &SettingsHandler::_haptic)
        .Field("sprite_On", &SettingsHandler::sprite_On)
        .Field("sprite_Off", &SettingsHandler::sprite_Off)
        .Op("ToggleMusic", &SettingsHandler::ToggleMusic)
        .Op("ToggleSound", &SettingsHandler::ToggleSound)
        .Op("ToggleHaptic", &SettingsHandler::ToggleHaptic);
}

}  // namespace sf
