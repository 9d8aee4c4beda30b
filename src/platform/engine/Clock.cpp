#include "platform/engine/Clock.h"

namespace sf {

double RealClock::NextFrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / 60.0;  // first frame: a nominal frame, not the start-up time
    }
    double s = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return s;
}

}  // namespace sf
