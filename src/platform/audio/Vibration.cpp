/*
 * Turns vibration patterns into timestamped pulses, appends them to a record and passes each one
 * to the device callback. The single-length request goes through the pattern version, and the
 * mutex guards both the record and the device.
 */
#include "platform/audio/Vibration.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace sf {

Vibration::Vibration(World& world) : world_(world) {}

void Vibration::Vibrate(int durationMs) { Vibrate(std::vector<int>{0, durationMs}); }

void Vibration::Vibrate(const std::vector<int>& patternMs) {
    if (std::any_of(patternMs.begin(), patternMs.end(), [](int ms) { return ms < 0; })) return;
    std::vector<VibrationPulse> added;
    double at = world_.time.unscaledTime;
    for (size_t i = 0; i < patternMs.size(); ++i) {
        // Odd entries are pulses. {0, 30, 100, 30} requested at time 5 gives pulses at 5 and 5.13,
        // since pulse lengths move `at` on too.
        const bool isPulse = i % 2 == 1;
        if (isPulse && patternMs[i] > 0) added.push_back({at, patternMs[i]});
        at += patternMs[i] / 1000.0;
    }
    if (added.empty()) return;
    Device device;
    {
        std::lock_guard lock(mutex_);
        pulses_.insert(pulses_.end(), added.begin(), added.end());
        device = device_;
    }
    // Outside the lock: a device may ask for the pulses itself.
    if (device)
        for (const VibrationPulse& p : added) device(p);
}

std::vector<VibrationPulse> Vibration::Pulses() const {
    std::lock_guard lock(mutex_);
    return pulses_;
}

void Vibration::Clear() {
    std::lock_guard lock(mutex_);
    pulses_.clear();
}

void Vibration::SetDevice(Device device) {
    std::lock_guard lock(mutex_);
    device_ = std::move(device);
}

}  // namespace sf
