/*
 * Opens the SDL sound device and swaps it in as the audio system's backend for as long as the
 * bridge lives.
 */
#include "app/desktop/AudioBridge.h"

#include <SDL.h>

#include <string>

#include "app/desktop/SdlAudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

void NoDevice(const std::string& why) { Log::Info("desktop: no audio device (" + why + "); sound is off"); }

void RestartLoops(const Scene& scene) {
    for (AudioSource* s : scene.FindObjectsOfType<AudioSource>())
        if (s->enabled() && s->loop && s->isPlaying()) s->Play();
}

}  // namespace

AudioBridge::AudioBridge(const Scene& scene) : audio_(scene.world().audio()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoDevice(SDL_GetError());
        return;
    }
    // Set before the device is opened, so the destructor stops SDL audio even if opening fails.
    subsystemStarted_ = true;
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(&error);
    if (!backend) {
        NoDevice(error);
        return;
    }
    // The raw pointer must be taken before the move; it later tells whether the backend is still
    // ours.
    device_ = backend.get();
    audio_.SetBackend(std::move(backend));
    // Has to follow the switch, or the loops would restart on the old backend.
    RestartLoops(scene);
}

AudioBridge::~AudioBridge() {
    if (device_ && &audio_.backend() == device_) audio_.SetBackend(nullptr);  // back to the null backend
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sf
