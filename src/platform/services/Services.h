#pragma once
// Where game code finds the platform services. The app installs a set
// (LocalServices does so for itself); a service that is not installed reads
// as null, and callers treat that as "service absent". Any thread.
namespace sf {

class AdsSdk;
class ConsentSdk;
class PublisherSdk;
class OnlineServices;
class AnalyticsService;
class NetworkReachability;

struct ServiceSet {
    AdsSdk* ads = nullptr;
    ConsentSdk* consent = nullptr;
    PublisherSdk* publisher = nullptr;
    OnlineServices* online = nullptr;
    AnalyticsService* analytics = nullptr;
    NetworkReachability* reachability = nullptr;
};

class Services {
public:
    static AdsSdk* Ads();
    static ConsentSdk* Consent();
    static PublisherSdk* Publisher();
    static OnlineServices* Online();
    static AnalyticsService* Analytics();
    static NetworkReachability* Reachability();

    static void Install(const ServiceSet& set);
    static void Uninstall() { Install({}); }
};

}  // namespace sf
