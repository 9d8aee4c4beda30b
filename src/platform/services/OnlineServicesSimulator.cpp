/*
 * Completes initialisation on the worker thread, where a posted task either sets the shared flag
 * or produces an error text.
 */
#include "platform/services/OnlineServicesSimulator.h"

namespace sf {

OnlineServicesSimulator::OnlineServicesSimulator(const ServiceSettings& settings,
                                                 std::shared_ptr<ServiceClock> clock)
    : latency_(settings.serviceLatencySeconds), fail_(settings.onlineServicesFail),
      worker_(std::move(clock)) {}

void OnlineServicesSimulator::InitializeAsync(InitCallback onComplete) {
    // The task captures copies and the shared flag, not `this`. The flag is set before the
    // callback runs, so IsInitialized is already true inside a successful one.
    worker_.Post(latency_, [fail = fail_, initialized = initialized_, onComplete = std::move(onComplete)] {
        std::optional<std::string> error;
        if (fail)
            error = "Online services could not be reached (local setting onlineServicesFail).";
        else
            *initialized = true;
        if (onComplete) onComplete(error);
    });
}

}  // namespace sf
