#pragma once
// Keeps frames to a rate on the real clock: each frame is due one period
// after the previous one; Wait sleeps until then. A frame that runs late
// starts the schedule afresh instead of rushing to catch up.
#include <chrono>

namespace sf {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames per second for a target frame rate (60 when it is unset).
    static int RateFor(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : 60; }

    void Wait(int framesPerSecond);
    // Real seconds between the last two Wait returns (0 before the second).
    double lastFrameSeconds() const { return lastFrame_; }

private:
    Clock::time_point due_{};
    Clock::time_point lastReturn_{};
    bool started_ = false;
    double lastFrame_ = 0;
};

}  // namespace sf
