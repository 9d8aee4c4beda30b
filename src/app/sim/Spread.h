#pragma once
// The spread of a set of values across runs: median, quartiles and range.
// Quantiles interpolate linearly between the two nearest ranks, so the
// median of an even count is the mean of the middle two.
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

struct Spread {
    int count = 0;
    double median = 0;
    double min = 0;
    double max = 0;
    double p25 = 0;
    double p75 = 0;

    // {"count", "median", "min", "max", "p25", "p75"}; null when count is 0.
    Json ToJson() const;
};

Spread SpreadOf(std::vector<double> values);

// The q-quantile (0..1) of values sorted ascending; 0 for none.
double Quantile(const std::vector<double>& sorted, double q);

}  // namespace sf::app
