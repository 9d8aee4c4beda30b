/*
 * Plays effects by clip name and keeps the on/off state alike in the source's mute, the button
 * picture and the store. Awake settles which object is the shared instance, then brings back a
 * saved off state by running SoundToggle. PlaySound goes through that instance, so it does nothing
 * until Awake has set one. Play does not look at soundToggle: while effects are off a clip still
 * starts, only muted.
 */
#include "state/AudioManager.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "state/SharedState.h"

namespace sf {
namespace {
// Exists (empty text) exactly while the effects are off.
constexpr const char* kSoundOffKey = "Sound";
}  // namespace

void AudioManager::Awake() {
    Ref<AudioManager>& instance = Shared(*this).AudioManager.Instance;
    // A second player leaves here, before it can replace the instance or touch the store key.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    world().scenes().KeepAcrossLoads(gameObject()->root());
    // Relies on soundToggle still being true: the call flips it to false, mutes the source and
    // writes the key again.
    if (world().store().HasKey(kSoundOffKey)) SoundToggle();
}

ClipPtr AudioManager::FindClip(std::string_view name) const {
    // The first match in list order wins; empty slots are skipped.
    for (const ClipPtr& clip : audioClips)
        if (clip && clip->name == name) return clip;
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    ClipPtr clip = FindClip(name);
    if (!clip) {
        // An unknown name leaves the source alone: whatever plays goes on.
        Log::Error(std::string(name) + "  AudioClip Not Found");
        return;
    }
    AudioSource* source = audioSource.Get();
    if (!source) return;
    if (source->clip != clip) source->clip = clip;
    if (source->isPlaying()) return;
    source->Play();
}

void AudioManager::PlaySound(const Object& from, std::string_view name) {
    if (AudioManager* player = Shared(from).AudioManager.Instance.Get()) player->Play(name);
}

void AudioManager::SoundToggle() {
    soundToggle = !soundToggle;
    // Source and button may both be missing; the flag and the key change all the same.
    AudioSource* source = audioSource.Get();
    Image* button = audioBtnImage.Get();
    if (!soundToggle) {
        if (button) button->sprite = audioOff;
        if (source) source->mute = true;
        world().store().SetString(kSoundOffKey, "");
    } else {
        if (button) button->sprite = audioOn;
        if (source) source->mute = false;
        world().store().DeleteKey(kSoundOffKey);
    }
}

void AudioManager::Describe(TypeBuilder<AudioManager>& t) {
    t.Name("AudioManager")
        .Field("audioClips", &AudioManager::audioClips)
        .Field("audioSource", &AudioManager::audioSource)
        .Field("soundToggle", &AudioManager::soundToggle)
        .Field("audioOn", &AudioManager::audioOn)
        .Field("audioOff", &AudioManager::audioOff)
        .Field("audioBtnImage", &AudioManager::audioBtnImage)
        .Op("Play", &AudioManager::PlayOp)
        .Op("SoundToggle", &AudioManager::SoundToggle);
}

}  // namespace sf
