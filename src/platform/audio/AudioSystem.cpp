#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/World.h"

namespace sf {

AudioSystem::AudioSystem(World& world)
    : world_(world), backend_(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

VoiceId AudioSystem::NextVoiceId() {
    if (nextVoice_ == 0) ++nextVoice_;  // wrapped: 0 means "no voice"
    return nextVoice_++;
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(sources_, [source](const Ref<AudioSource>& r) { return r == source || !r; });
}

void AudioSystem::BeginFrame(Scene&) {
    backend_->Advance(world_.time.unscaledDeltaTime);
    // A source may stop or disable others from nowhere here, but handles keep
    // a destroyed one from being touched.
    ticking_.assign(sources_.begin(), sources_.end());  // storage kept across frames
    for (const Ref<AudioSource>& r : ticking_)
        if (AudioSource* s = r.Get()) s->Tick(world_.time.unscaledTime);
}

}  // namespace sf
