#pragma once
// Device vibration, one per world (`world.vibration()`). Every request is
// recorded as pulses (start in the world's unscaled seconds, length in
// milliseconds, default strength) for tests and the headless report, and
// handed to the installed device, if any (the desktop may shake the window;
// headless has none). The pulse record and the device are thread-safe;
// requests read the world's frame time, so they come from its main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace sf {

class World;

struct VibrationPulse {
    double atSeconds = 0;
    int durationMs = 0;
};

class Vibration {
public:
    using Device = std::function<void(const VibrationPulse&)>;

    explicit Vibration(World& world);
    Vibration(const Vibration&) = delete;
    Vibration& operator=(const Vibration&) = delete;

    // One pulse of `durationMs` (> 0; others are ignored) at once.
    void Vibrate(int durationMs);
    // Alternating pause and pulse lengths in milliseconds, starting with a
    // pause: {0, 30, 100, 30} is two 30 ms pulses 100 ms apart. Negative
    // lengths make the whole pattern invalid (ignored); zero pulses are skipped.
    void Vibrate(const std::vector<int>& patternMs);

    std::vector<VibrationPulse> Pulses() const;
    void Clear();
    void SetDevice(Device device);

private:
    World& world_;
    mutable std::mutex mutex_;
    std::vector<VibrationPulse> pulses_;
    Device device_;
};

}  // namespace sf
