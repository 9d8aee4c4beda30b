#include "platform/audio/Vibration.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/Time.h"

namespace sf {
namespace {

struct State {
    std::mutex mutex;
    std::vector<VibrationPulse> pulses;
    Vibration::Device device;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Vibration::Vibrate(int durationMs) { Vibrate(std::vector<int>{0, durationMs}); }

void Vibration::Vibrate(const std::vector<int>& patternMs) {
    if (std::any_of(patternMs.begin(), patternMs.end(), [](int ms) { return ms < 0; })) return;
    std::vector<VibrationPulse> added;
    double at = Time::unscaledTime;
    for (size_t i = 0; i < patternMs.size(); ++i) {
        const bool isPulse = i % 2 == 1;
        if (isPulse && patternMs[i] > 0) added.push_back({at, patternMs[i]});
        at += patternMs[i] / 1000.0;
    }
    if (added.empty()) return;
    Device device;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        s.pulses.insert(s.pulses.end(), added.begin(), added.end());
        device = s.device;
    }
    if (device)
        for (const VibrationPulse& p : added) device(p);
}

std::vector<VibrationPulse> Vibration::Pulses() {
    std::lock_guard lock(state().mutex);
    return state().pulses;
}

void Vibration::Clear() {
    std::lock_guard lock(state().mutex);
    state().pulses.clear();
}

void Vibration::SetDevice(Device device) {
    std::lock_guard lock(state().mutex);
    state().device = std::move(device);
}

}  // namespace sf
