#pragma once
// The text a sim prints at its end: what ran, the final wallet, the
// customers served, one line per shop entered (its completion time and the
// time spent in it, in minutes), the chain's completion, and one line per
// unlock, each as median (p25, p75, min, max), the columns as wide as the
// longest label.
#include <string>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

struct SimSummaryInput {
    std::string scene;
    double seconds = 0;
    int runs = 0;
    int jobs = 0;
    double wallSeconds = 0;
};

// `aggregate` as made by AggregateRuns (SimAggregate.h).
std::string SimSummaryText(const SimSummaryInput& sim, const Json& aggregate);

}  // namespace sf::app
