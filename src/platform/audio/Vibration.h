#pragma once
// Device vibration. Every request is recorded as pulses (start in engine
// unscaled seconds, length in milliseconds, default strength) for tests and
// the headless report, and handed to the installed device, if any (the
// desktop may shake the window; headless has none). Thread-safe.
#include <functional>
#include <vector>

namespace sf {

struct VibrationPulse {
    double atSeconds = 0;
    int durationMs = 0;
};

class Vibration {
public:
    using Device = std::function<void(const VibrationPulse&)>;

    // One pulse of `durationMs` (> 0; others are ignored) at once.
    static void Vibrate(int durationMs);
    // Alternating pause and pulse lengths in milliseconds, starting with a
    // pause: {0, 30, 100, 30} is two 30 ms pulses 100 ms apart. Negative
    // lengths make the whole pattern invalid (ignored); zero pulses are skipped.
    static void Vibrate(const std::vector<int>& patternMs);

    static std::vector<VibrationPulse> Pulses();
    static void Clear();
    static void SetDevice(Device device);
};

}  // namespace sf
