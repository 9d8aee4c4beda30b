#pragma once
// The chart of a sim as a stand-alone SVG document: above, the wallet over
// simulated time, one line per run (its wallet samples) with a dot where
// each unlock happened; below, one row per unlocked buy point with a dot
// per run at its unlock time and a bar at the median. Runs keep one colour
// in both panels; every dot has a tooltip (<title>).
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

struct ChartInput {
    std::string title;
    double seconds = 0;         // the length of each run
    std::vector<Json> reports;  // RunReport.h, one per run
    Json aggregate;             // SimAggregate.h (its unlock order and medians)
};

std::string SimChartSvg(const ChartInput& input);

// Text safe inside an XML element or a double-quoted attribute.
std::string XmlEscape(const std::string& text);

}  // namespace sf::app
