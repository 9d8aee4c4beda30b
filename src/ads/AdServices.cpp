/*
 * Each function looks its service up anew on every call and tests the pointer, so callers get an
 * answer whatever is installed at that moment and never have to handle null or keep a service
 * alive.
 */
#include "ads/AdServices.h"

#include "platform/engine/World.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/Services.h"

namespace sf {

bool HasInternet(const World& world) {
    const NetworkReachability* reachability = world.services().Reachability();
    return reachability && reachability->Status() != Reachability::NotReachable;
}

ServiceSettings AdSettingsOf(const World& world) {
    const ServiceSettings* settings = world.services().Settings();
    return settings ? *settings : ServiceSettings{};
}

double ServiceNow(const World& world) {
    const ServiceClock* clock = world.services().Clock();
    return clock ? clock->Now() : world.time.unscaledTime;
}

}  // namespace sf
