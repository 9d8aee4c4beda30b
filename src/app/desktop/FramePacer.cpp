/*
 * Spaces Wait calls one period apart by sleeping until a stored due time; the first call only
 * starts the schedule.
 */
#include "app/desktop/FramePacer.h"

#include <thread>

namespace sf {

void FramePacer::Wait(int framesPerSecond) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)));
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        due_ = now + period;
    } else {
        if (now < due_) {
            std::this_thread::sleep_until(due_);
            now = Clock::now();
        }
        lastFrame_ = std::chrono::duration<double>(now - lastReturn_).count();
        // At 50 frames a second, 5 ms late keeps the next due time 20 ms after the last one; 25 ms
        // late makes it 20 ms from now.
        due_ = now - due_ > period ? now + period : due_ + period;
    }
    lastReturn_ = now;
}

}  // namespace sf
