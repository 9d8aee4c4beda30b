/*
 * Turns a list of numbers into its count, range and quartiles by sorting its own copy once and
 * reading positions from it.
 */
#include "app/sim/Spread.h"

#include <algorithm>
#include <cmath>

namespace sf::app {

double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // The position falls between ranks: for 1, 2, 3, 4 and q 0.25 it is 0.75, so lo is 0, hi is 1
    // and the result is 1.75.
    const double pos = std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(pos));
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    const double f = pos - static_cast<double>(lo);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * f;
}

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    s.count = static_cast<int>(values.size());
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.min = values.front();
    s.max = values.back();
    s.median = Quantile(values, 0.5);
    s.p25 = Quantile(values, 0.25);
    s.p75 = Quantile(values, 0.75);
    return s;
}

Json Spread::ToJson() const {
    if (count == 0) return nullptr;
    return {{"count", count}, {"median", median}, {"min", min}, {"max", max}, {"p25", p25}, {"p75", p75}};
}

}  // namespace sf::app
