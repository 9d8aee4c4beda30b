#pragma once
// Runs audio in the frame loop: before Update (BeginFrame) it moves the
// backend and every enabled AudioSource on by the frame's unscaled time.
// One per world (`world.audio()`); the backend may be replaced (the desktop
// opens a device, headless keeps the NullAudioBackend). Main thread only.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/EngineSystem.h"
#include "platform/scene/Handle.h"

namespace sf {

class AudioSource;
class World;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend& backend() { return *backend_; }
    // Null goes back to a fresh NullAudioBackend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    VoiceId NextVoiceId();
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    void BeginFrame(Scene& scene) override;

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    // The sources being ticked: a tick may stop or add others.
    std::vector<Ref<AudioSource>> ticking_;
    VoiceId nextVoice_ = 1;
};

}  // namespace sf
