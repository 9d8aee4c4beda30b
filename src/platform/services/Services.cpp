#include "platform/services/Services.h"

#include <atomic>

namespace sf {
namespace {
std::atomic<AdsSdk*> gAds{nullptr};
std::atomic<ConsentSdk*> gConsent{nullptr};
std::atomic<PublisherSdk*> gPublisher{nullptr};
std::atomic<OnlineServices*> gOnline{nullptr};
std::atomic<AnalyticsService*> gAnalytics{nullptr};
std::atomic<NetworkReachability*> gReachability{nullptr};
}  // namespace

AdsSdk* Services::Ads() { return gAds; }
ConsentSdk* Services::Consent() { return gConsent; }
PublisherSdk* Services::Publisher() { return gPublisher; }
OnlineServices* Services::Online() { return gOnline; }
AnalyticsService* Services::Analytics() { return gAnalytics; }
NetworkReachability* Services::Reachability() { return gReachability; }

void Services::Install(const ServiceSet& set) {
    gAds = set.ads;
    gConsent = set.consent;
    gPublisher = set.publisher;
    gOnline = set.online;
    gAnalytics = set.analytics;
    gReachability = set.reachability;
}

}  // namespace sf
