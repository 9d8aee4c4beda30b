#pragma once
// The analytics event a shop reports when it starts and when it is
// completed, with its parameters in this order:
//   "Shop_number"      int    the shop's number (PrefKeys::GetCurrentSceneIndex)
//   "progression_type" text   "Progression Start" or "Progression Ended"
//   "duration"         float  seconds played in the shop
//   "currency_balance" int    the wallet at that moment
#include "platform/services/Analytics.h"

namespace sf {

class Services;

struct LevelProgressionEvent {
    static constexpr const char* kName = "level_progression";
    static constexpr const char* kStart = "Progression Start";
    static constexpr const char* kEnded = "Progression Ended";

    static AnalyticsEvent Make(int shopNumber, const char* progressionType, float duration,
                               int balance);
    // Hands the event to the analytics service; nothing when there is none.
    static void Record(const Services& services, const AnalyticsEvent& event);
};

}  // namespace sf
