#pragma once
// The headless backend: no device, but voices still run their course in
// engine time, so what would be audible can be inspected (tests, the
// headless report). Mix() still works, e.g. to check what a frame sounds like.
#include <atomic>

#include "platform/audio/VoiceMixer.h"

namespace sf {

class NullAudioBackend : public VoiceMixer {
public:
    void Advance(double seconds) override { Skip(seconds); }
    // Voices started since this backend was created.
    int VoicesStarted() const { return started_; }
    void Play(const Voice& voice) override {
        ++started_;
        VoiceMixer::Play(voice);
    }

private:
    std::atomic<int> started_{0};
};

}  // namespace sf
