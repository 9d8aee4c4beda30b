#pragma once
// The settings panel's three switches: music, sound effects and vibration.
// A toggle reads the saved status (1 on, 0 off; any other value leaves the
// switch alone), saves the other one at once and shows it: the background
// picture, the knob sliding to its side in 0.2 s, the on or off label, and
// for music the mute of the music source. The sound switch then tells the
// game manager, which clicks and flips the sound player. Each time the
// panel is shown the switches are restored from the saved statuses.
#include <string>

#include "flow/SettingsButton.h"

namespace sf {

class AudioSource;

class SettingsHandler : public Component {
public:
    SettingsButton _music;
    Ref<AudioSource> _audioSource;
    SettingsButton _sound;
    SettingsButton _haptic;
    std::string sprite_On;
    std::string sprite_Off;

    void OnEnable() override;

    void ToggleMusic();
    void ToggleSound();
    void ToggleHaptic();

    static constexpr float kOffX = -90;
    static constexpr float kOnX = -1;
    static constexpr float kKnobSeconds = 0.2f;
    static void Describe(TypeBuilder<SettingsHandler>& t);

private:
    enum class Which { Music, Sound, Haptic };
    // Shows and saves `on` for one switch.
    void Set(Which which, bool on);
    // Applies the saved status: 1 on, 0 off, else nothing. `flip` turns it over first.
    void Apply(Which which, bool flip);
    SettingsButton& ButtonOf(Which which);
    int Saved(Which which);
    void Save(Which which, int status);
};

}  // namespace sf
