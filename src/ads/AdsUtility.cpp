/*
 * Forwards rewarded-video requests to the game's AdMediationManager and answers the remaining
 * calls with a log line. What state there is lives in the manager's OnRewardedvideoDone slot:
 * Give_Reward adds a handler to it, and showRewardedVideo copies it into the reward action. A
 * handler therefore counts for a video only if it was added before that video was shown.
 */
#include "ads/AdsUtility.h"

#include <string>

#include "ads/AdMediationManager.h"
#include "platform/log/Log.h"

namespace sf {
namespace {

// Subscription keys of the facade's two handlers in OnRewardedvideoDone.
constexpr char kRewardedVideoCompleteKey = 0;
// Only the addresses of the two constants matter: they are distinct objects, so the handlers have
// different keys although both hold 0.
constexpr char kRewardGrantedKey = 0;

const char* PositionName(BigBannerPosition position) {
    return position == BigBannerPosition::Left ? "Left" : "Right";
}

}  // namespace

bool AdsUtility::showRewardedVideo(const Object& from) {
    AdMediationManager* manager = AdMediationManager::Instance(from);
    const bool available = manager && manager->isRewardedVideoAvailable();
    // With no manager or no available ad this returns false without calling ShowRewardedAd, so the
    // load which that method starts in such a case is not triggered from here.
    if (available) {
        Log::Info("Rewarded Button Clicked... IsRewardedVideoAvailable 3");
        // The completion as it stands now, like a delegate passed by value.
        EventSlot<void()> done = manager->OnRewardedvideoDone;
        manager->ShowRewardedAd([done] { done.Raise(); });
    }
    return available;
}

bool AdsUtility::showRewardedInterstatial() {
    Log::Info("Rewarded Button Clicked... showRewardedVideo");
    return false;
}

void AdsUtility::showAd(bool isCp) {
    Log::Info(std::string("Showing Ad in Utils. isCp: ") + (isCp ? "True" : "False"));
}

void AdsUtility::showBanner() { Log::Info("Showing Banner in Utils."); }

void AdsUtility::hideBanner() { Log::Info("Hiding Banner in Utils."); }

void AdsUtility::hideBigBanner() { Log::Info("Hiding Banner in Utils."); }

void AdsUtility::showBigBanner(BigBannerPosition position, bool isGamePlay) {
    Log::Info(std::string("Showing Big Banner in Utils. Position: ") + PositionName(position) +
              ", isGamePlay: " + (isGamePlay ? "True" : "False"));
}

void AdsUtility::StartLoadingshowBigBanner(BigBannerPosition position) {
    Log::Info(std::string("Loading Big Banner in Utils. Position: ") + PositionName(position));
}

void AdsUtility::Give_Reward(const Object& from) {
    if (AdMediationManager* manager = AdMediationManager::Instance(from))
        manager->OnRewardedvideoDone.Subscribe(&kRewardedVideoCompleteKey, [] { RewardedVideoComplete(); });
}

void AdsUtility::RewardedVideoComplete() { Log::Error("Here is Your New Reward Complete"); }

void AdsUtility::Reward_Granted(const Object& from) {
    if (AdMediationManager* manager = AdMediationManager::Instance(from))
        manager->OnRewardedvideoDone.Unsubscribe(&kRewardGrantedKey);
    Log::Error("Here is Your New Reward");
}

}  // namespace sf
