#pragma once
// The sound player: one instance for the run (SharedState's
// AudioManager.Instance), surviving scene
// loads; plays the effects by name through one audio source, so at most one
// effect sounds at a time and a request for the clip already playing
// neither restarts it nor plays it twice.
//
// Sound names of the game: "Click", "ItemCollect", "ItemPlace",
// "MoneyCollect", "CashBilling", "BuyPoint", "Unlock", "Upgrade", "Buy".
//
// The store key "Sound" exists (empty text) exactly while the effects are
// off; a player created while it exists starts muted.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AudioSource;
class Image;

class AudioManager : public Component {
public:
    std::vector<ClipPtr> audioClips;  // the effects, found by name
    Ref<AudioSource> audioSource;     // the single source that plays them
    bool soundToggle = true;          // effects are on
    std::string audioOn;              // picture of the sound button while on
    std::string audioOff;             // picture of the sound button while off
    Ref<Image> audioBtnImage;         // the button image that shows the state

    // Plays the clip named `name`; an unknown name logs
    // name + "  AudioClip Not Found" at error level and plays nothing.
    void Play(std::string_view name);
    // Flips the effects on/off: button picture, source mute and the "Sound" key.
    void SoundToggle();

    // Play on the live sound player of `from`'s game, if there is one.
    static void PlaySound(const Object& from, std::string_view name);

    // Becomes Instance (or destroys its object when one already lives),
    // survives scene loads, and starts muted when "Sound" is saved.
    void Awake() override;

    static void Describe(TypeBuilder<AudioManager>& t);

private:
    void PlayOp(const std::string& name) { Play(name); }
    ClipPtr FindClip(std::string_view name) const;
};

}  // namespace sf
