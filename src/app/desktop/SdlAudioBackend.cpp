#include "app/desktop/SdlAudioBackend.h"

namespace sf {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                           SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (backend->device_ == 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    backend->rate_ = have.freq;
    backend->channels_ = have.channels;
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / (b->channels_ > 0 ? b->channels_ : 1);
    b->Mix(reinterpret_cast<float*>(stream), frames, b->channels_, b->rate_);
}

}  // namespace sf
