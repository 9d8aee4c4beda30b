#pragma once
// A stateless facade over the rewarded-video manager of a game. The game
// calls only showAd (the ad-break timer) and showBanner / hideBanner (the
// app-open controller); banners and interstitials are not served, so those
// operations only write a log line. `from` names the game.
namespace sf {

class Object;

enum class BigBannerPosition { Left = 0, Right = 1 };

class AdsUtility {
public:
    AdsUtility() = delete;

    // Shows a rewarded video with the manager's OnRewardedvideoDone when one
    // is available; returns whether one was.
    static bool showRewardedVideo(const Object& from);
    static bool showRewardedInterstatial();
    static void showAd(bool isCp);
    static void showBanner();
    static void hideBanner();
    static void hideBigBanner();
    static void showBigBanner(BigBannerPosition position, bool isGamePlay);
    static void StartLoadingshowBigBanner(BigBannerPosition position);
    // Adds RewardedVideoComplete to the manager's OnRewardedvideoDone.
    static void Give_Reward(const Object& from);
    static void RewardedVideoComplete();
    // Removes Reward_Granted from OnRewardedvideoDone (it is never added).
    static void Reward_Granted(const Object& from);
};

}  // namespace sf
