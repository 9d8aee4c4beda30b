#pragma once
// The ad network's published test ad units, one per format, as the
// services' settings give them (never written in game code). Only the
// rewarded and app-open ones are used: by test mode of the rewarded-video
// manager and by `testAd` of the app-open controller.
#include <string>

namespace sf {

class World;

struct TestAdsIds {
    std::string Banner;
    std::string BigBanner;  // the network publishes the banner's for it
    std::string Interstitial;
    std::string Rewarded;
    std::string RewardedInterstitial;
    std::string AppOpen;

    // Read from `world`'s service settings (their defaults without services).
    static TestAdsIds Of(const World& world);
};

}  // namespace sf
