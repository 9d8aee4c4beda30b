#pragma once
// Runs audio in the frame loop: before Update (BeginFrame) it moves the
// backend and every enabled AudioSource on by the frame's unscaled time.
// One shared instance; the app adds it to the engine (tests too) and may
// replace the backend (the desktop opens a device, headless keeps the
// NullAudioBackend). Main thread only.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/EngineSystem.h"
#include "platform/scene/Handle.h"

namespace sf {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Instance();

    AudioSystem();
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Forgets every source and goes back to a fresh NullAudioBackend.
    void Reset();

    VoiceId NextVoiceId();
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    void BeginFrame(Scene& scene) override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    // The sources being ticked: a tick may stop or add others.
    std::vector<Ref<AudioSource>> ticking_;
    VoiceId nextVoice_ = 1;
};

}  // namespace sf
