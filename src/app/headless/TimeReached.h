#pragma once
// Whether a simulated span has run out. Simulated time is a sum of frame
// times, so after tens of thousands of 1/60 s frames it falls short of the
// exact figure by more than any fixed tolerance (1500 s read 1499.99999998);
// the tolerance grows with the span, staying far below one frame.
#include <algorithm>

namespace sf::app {

inline bool TimeReached(double elapsed, double span) {
    return elapsed >= span - 1e-9 * std::max(1.0, span);
}

}  // namespace sf::app
