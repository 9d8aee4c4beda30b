#pragma once
// What the advertising did in a run, per ad format, from the simulator's
// event log: ads "offered" (loaded and ready to show), "shown", "rewarded"
// (rewards the network granted) and "failed" (loads and shows that failed).
//   { "rewarded": { "offered", "shown", "rewarded", "failed" },
//     "appOpen":  { ... } }
#include "platform/scene/FieldCodec.h"
#include "platform/services/AdEventLog.h"

namespace sf::app {

Json AdCountsJson(const AdEventLog& events);

}  // namespace sf::app
