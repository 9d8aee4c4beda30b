#pragma once
// Where game code finds the platform services of its world
// (`world.services()`). The app installs a set (LocalServices does so for
// itself); a service that is not installed reads as null, and callers treat
// that as "service absent". Reads from any thread: SDK callbacks look
// services up on the SDK's own thread. The settings the set was made from
// (ad-unit and test-device identifiers) and the clock it schedules by are
// part of the set, so game code reads identifiers and service time here.
#include <atomic>

namespace sf {

class World;
class AdsSdk;
class ConsentSdk;
class PublisherSdk;
class OnlineServices;
class AnalyticsService;
class NetworkReachability;
class ServiceClock;
struct ServiceSettings;

struct ServiceSet {
    AdsSdk* ads = nullptr;
    ConsentSdk* consent = nullptr;
    PublisherSdk* publisher = nullptr;
    OnlineServices* online = nullptr;
    AnalyticsService* analytics = nullptr;
    NetworkReachability* reachability = nullptr;
    const ServiceSettings* settings = nullptr;
    ServiceClock* clock = nullptr;
};

class Services {
public:
    explicit Services(World&) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AdsSdk* Ads() const { return ads_; }
    ConsentSdk* Consent() const { return consent_; }
    PublisherSdk* Publisher() const { return publisher_; }
    OnlineServices* Online() const { return online_; }
    AnalyticsService* Analytics() const { return analytics_; }
    NetworkReachability* Reachability() const { return reachability_; }
    const ServiceSettings* Settings() const { return settings_; }
    ServiceClock* Clock() const { return clock_; }

    // Replaces the whole set; the services must outlive their installation.
    void Install(const ServiceSet& set);
    void Uninstall() { Install({}); }

private:
    std::atomic<AdsSdk*> ads_{nullptr};
    std::atomic<ConsentSdk*> consent_{nullptr};
    std::atomic<PublisherSdk*> publisher_{nullptr};
    std::atomic<OnlineServices*> online_{nullptr};
    std::atomic<AnalyticsService*> analytics_{nullptr};
    std::atomic<NetworkReachability*> reachability_{nullptr};
    std::atomic<const ServiceSettings*> settings_{nullptr};
    std::atomic<ServiceClock*> clock_{nullptr};
};

}  // namespace sf
