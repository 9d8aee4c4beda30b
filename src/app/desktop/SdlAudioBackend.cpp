#include "app/desktop/SdlAudioBackend.h"

#include <dlfcn.h>

#include <string_view>

namespace sf {
namespace {

// libasound's error handler and its setter (alsa/error.h).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints eight lines of its own to
// stderr while SDL opens the default device; SDL's error then says the same
// in one. SDL loads ALSA at run time, so the library is reached the same way,
// already loaded, and quiet only while the device opens: later errors of a
// device in use still show.
class AlsaQuietWhileOpening {
public:
    AlsaQuietWhileOpening() {
        const char* driver = SDL_GetCurrentAudioDriver();
        if (!driver || std::string_view(driver) != "alsa") return;
        library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!library_) return;
        setHandler_ = reinterpret_cast<AlsaSetErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&IgnoreAlsaError);
    }
    ~AlsaQuietWhileOpening() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's default handler again
        if (library_) dlclose(library_);
    }
    AlsaQuietWhileOpening(const AlsaQuietWhileOpening&) = delete;
    AlsaQuietWhileOpening& operator=(const AlsaQuietWhileOpening&) = delete;

private:
    void* library_ = nullptr;
    AlsaSetErrorHandler setHandler_ = nullptr;
};

}  // namespace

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
    {
        AlsaQuietWhileOpening quiet;
        backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    }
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
