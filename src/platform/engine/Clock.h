#pragma once
// Where frame durations come from. Headless runs use a fixed 1/60 s frame
// and never read the wall clock, so a run is the same every time.
#include <chrono>

namespace sf {

class Clock {
public:
    virtual ~Clock() = default;
    // Unscaled seconds since the previous frame (called once per frame).
    virtual double NextFrameSeconds() = 0;
};

class HeadlessClock : public Clock {
public:
    explicit HeadlessClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
    double NextFrameSeconds() override { return frame_; }
    void SetFrameSeconds(double s) { frame_ = s; }

private:
    double frame_;
};

// Measures the wall clock; pacing to a frame rate is the caller's business.
class RealClock : public Clock {
public:
    double NextFrameSeconds() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace sf
