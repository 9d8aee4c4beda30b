#pragma once
// Folds the reports of a sim's runs (RunReport.h, one per seed) into one:
//   { "runs": number of reports,
//     "finalWallet", "customersSpawned", "customersServed",
//     "cashNotesCollected",
//     "tutorialComplete": Spread (null where no run could observe it; the
//                         tutorial's completion time over the runs that
//                         completed it),
//     "unlocks": [ { "key", "reached": runs that unlocked it, "price",
//                    "time": Spread of its unlock times } ]
//                ordered by median time, then key,
//     "reports": the run reports, in seed order }
// The caller adds what it knows of the sim itself (scene, seconds, jobs).
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

Json AggregateRuns(const std::vector<Json>& reports);

}  // namespace sf::app
