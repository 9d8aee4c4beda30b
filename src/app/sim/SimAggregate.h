#pragma once
// Folds the reports of a sim's runs (RunReport.h, one per seed) into one:
//   { "runs": number of reports,
//     "finalWallet", "customersSpawned", "customersServed",
//     "cashNotesCollected",
//     "tutorialComplete": Spread (null where no run could observe it; the
//                         tutorial's completion time over the runs that
//                         completed it),
//     "earnedPerMinute", "perkPurchases", "lastPurchase": Spreads,
//     "carsServed", "driveThruIncome": Spreads of the drive-thru's counts,
//     "driveThruShare": Spread of drive-thru income ÷ earned, per run,
//     "driveThruHelperHired": Spread of the hire times (runs that hired),
//     "unlocks": [ { "key", "reached": runs that unlocked it, "price",
//                    "time": Spread of its unlock times } ]
//                ordered by median time, then key,
//     "shops": [ { "scene", "entered": runs that entered it, "completed":
//                  runs that completed it, "completeTime": Spread of its
//                  completion times, "timeInShop": Spread of the times from
//                  entering it to its completion } ] in road order,
//     "chainComplete": Spread of the runs' chain times (ShopStats.h: the
//                      last shop entered completed),
//     "reports": the run reports, in seed order }
// The caller adds what it knows of the sim itself (scene, seconds, jobs).
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

Json AggregateRuns(const std::vector<Json>& reports);

}  // namespace sf::app
