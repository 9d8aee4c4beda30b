#pragma once
// Simulated times as reports and dumps print them: rounded to the
// microsecond, since sums of 1/60 s frames otherwise print as
// 29.999999999999577. Equal runs still print equal times.
#include <cmath>

namespace sf::app {

inline double ReportedSeconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

}  // namespace sf::app
