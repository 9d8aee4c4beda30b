/*
 * Chains two services: Awake requests the online initialisation, and its completion starts
 * analytics or logs why it could not.
 */
#include "flow/ServicesInitializer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/OnlineServices.h"
#include "platform/services/Services.h"

namespace sf {
namespace {

// The completion, on whichever thread it arrives.
void StartAnalytics(Services& services, const std::optional<std::string>& error) {
    try {
        // A reported error is rethrown as an exception, so it shares one catch with a failure of
        // StartDataCollection.
        if (error) throw std::runtime_error(*error);
        if (AnalyticsService* analytics = services.Analytics()) analytics->StartDataCollection();
    } catch (const std::exception& e) {
        ServicesInitializer::LogException(e.what());
    }
}

}  // namespace

void ServicesInitializer::Awake() {
    Services& services = world().services();
    OnlineServices* online = services.Online();
    if (!online) return;
    try {
        // Captures the service table by reference, so the table must outlive the pending
        // initialisation. The catch below covers only what this call itself throws; StartAnalytics
        // handles errors inside the completion.
        online->InitializeAsync([&services](std::optional<std::string> error) { StartAnalytics(services, error); });
    } catch (const std::exception& e) {
        LogException(e.what());
    }
}

void ServicesInitializer::LogException(std::string_view what) { Log::Error("Exception: " + std::string(what)); }

}  // namespace sf
