/*
 * Copies each pointer of a set into its own atomic; a default-constructed set therefore resets
 * them to null.
 */
#include "platform/services/Services.h"

namespace sf {

void Services::Install(const ServiceSet& set) {
    ads_ = set.ads;
    consent_ = set.consent;
    publisher_ = set.publisher;
    online_ = set.online;
    analytics_ = set.analytics;
    reachability_ = set.reachability;
    settings_ = set.settings;
    clock_ = set.clock;
}

}  // namespace sf
