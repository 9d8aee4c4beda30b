/*
 * Builds the shop progress event and passes it on; Make only fills in the values, and Record does
 * the sending.
 */
#include "shops/LevelProgressionEvent.h"

#include "platform/services/Services.h"

namespace sf {

AnalyticsEvent LevelProgressionEvent::Make(int shopNumber, const char* progressionType,
                                           float duration, int balance) {
    AnalyticsEvent event(kName);
    // The text is wrapped in a std::string, so the event is given a string object instead of a
    // bare character pointer.
    event.Add("Shop_number", shopNumber)
        .Add("progression_type", std::string(progressionType))
        .Add("duration", duration)
        .Add("currency_balance", balance);
    return event;
}

void LevelProgressionEvent::Record(const Services& services, const AnalyticsEvent& event) {
    if (AnalyticsService* analytics = services.Analytics()) analytics->RecordEvent(event);
}

}  // namespace sf
