#pragma once
// What the advertising components read from their world's services: the
// device's reachability, the identifiers of the services' settings and
// service time. A world without services reads as offline, with the default
// settings, at service time 0 (its engine time when no clock is installed).
#include "platform/services/ServiceSettings.h"

namespace sf {

class World;

// True when the device reports any internet reachability.
bool HasInternet(const World& world);
// A copy of the installed services' settings, or the defaults.
ServiceSettings AdSettingsOf(const World& world);
// Seconds on the services' clock (the time ad expiry is measured in).
double ServiceNow(const World& world);

}  // namespace sf
