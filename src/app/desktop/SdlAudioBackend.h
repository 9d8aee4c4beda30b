#pragma once
// The sound device: an SDL audio device whose callback pulls the mix of the
// active voices (VoiceMixer) on the device's own thread. 32-bit float
// samples, 44.1 kHz stereo unless the device insists on something else.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/VoiceMixer.h"

namespace sf {

class SdlAudioBackend : public VoiceMixer {
public:
    // Opens the default device and starts it; null (and `error` set) when
    // there is none. The SDL audio subsystem must be running.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    // Closes the device; SDL waits for a callback in progress to finish.
    ~SdlAudioBackend() override;

    int rate() const { return rate_; }
    int channels() const { return channels_; }

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace sf
