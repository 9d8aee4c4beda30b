#pragma once
// Notices an agent that has stopped getting closer to its goal: when other
// agents stand on or around the goal, the crowd keeps pushing it back and
// it would otherwise walk on the spot forever.
#include <algorithm>
#include <limits>

namespace sf {

class NavArrivalWatch {
public:
    void Restart() {
        anchor_ = std::numeric_limits<float>::infinity();
        stalled_ = 0;
    }

    // Feeds this step's remaining distance. Progress is measured from the
    // distance when the watch last saw real progress, so a steady slow
    // approach adds up; what counts as real progress shrinks with the
    // distance (the final approach slows down) and with a slow top speed.
    void Observe(float remaining, float dt, float topSpeed) {
        const float needed = std::max(kMinProgress, std::min(anchor_ * kRelativeProgress,
                                                             kSpeedShare * topSpeed * kStallSeconds));
        if (anchor_ == std::numeric_limits<float>::infinity() || remaining < anchor_ - needed) {
            anchor_ = remaining;
            stalled_ = 0;
        } else {
            stalled_ += dt;
        }
    }
    bool Stalled() const { return stalled_ >= kStallSeconds; }

    static constexpr float kStallSeconds = 0.5f;
    static constexpr float kMinProgress = 0.01f;
    static constexpr float kRelativeProgress = 0.1f;
    static constexpr float kSpeedShare = 0.2f;

private:
    float anchor_ = std::numeric_limits<float>::infinity();
    float stalled_ = 0;
};

}  // namespace sf
