#pragma once
// The rewarded-video service: initialises the advertising SDK, keeps one
// rewarded ad loaded, shows it and hands the reward to the caller, and opens
// the generic panels (no internet, no video) when the gate raises
// a_ShowGenericPanel. Every watch-a-video button goes through
// RewardedVideoGate, not through this class.
//
// One per game for the run: the first one created becomes
// Shared(*this).AdMediationManager.Instance and survives scene loads; a later
// one destroys its own object.
//
// Threads: the SDK answers on its own thread. Each answer is only posted to
// the game's main-thread queue (MainThreadPost.h); the manager's state, the
// loading overlay and the caller's reward action are touched on the main
// thread alone, in the Dispatcher's Update of a later frame. Logging may
// happen on either thread.
//
// Ad units: the first entry of RewardedID; a scene that leaves the list empty
// uses the services' configured rewarded unit. Test mode replaces the list by
// the network's published test unit (TestAdsIds).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/AdTypes.h"
#include "platform/services/FullScreenAd.h"

namespace sf {

class AdMediationManager : public Component {
public:
    bool IsTestAds = false;                // test mode: the published test unit, the marker shown
    std::vector<std::string> RewardedID;   // rewarded ad units; only the first is used
    Ref<SceneObject> LoadingScreen;        // overlay shown before an app-open ad, hidden here
    Ref<SceneObject> TestAdsWarrning;      // shown in test mode
    Ref<SceneObject> panel_noInternet;
    Ref<SceneObject> panel_noVideo;

    // A mediation adapter reported ready while the device was online.
    bool is_initialized = false;
    // The ad shown next, or null.
    std::shared_ptr<FullScreenAd> rewardBasedVideo;
    // The completion the AdsUtility facade shows its videos with.
    EventSlot<void()> OnRewardedvideoDone;

    // The live manager of the game `from` belongs to. When none is set, the
    // first active manager of the scene becomes it and survives scene loads.
    // Null when the game has none.
    static AdMediationManager* Instance(const Object& from);
    static AdMediationManager* Instance(World& world);

    // The start-up flow's entry point, once the publisher SDK or the consent
    // step is done: InitilaizeAds(consent), then the error-level line
    // "Ads Are Init SuccessFully" at once, before the SDK has answered.
    void InitilizedSDKs(bool consent);
    // Starts the SDK's initialisation, unless it is done or already under
    // way. `consent` changes nothing: every request is a plain request.
    void InitilaizeAds(bool consent);
    // Drops the ad held (unless it is on screen) and requests a new one for
    // the first ad unit; `id` is not used. A failed load is not retried.
    void LoadRewardedRequest(int id);
    // Shows the held ad if it can be shown; `OnRewardedComplete` (may be
    // empty) then runs on the main thread, once, in a frame after the viewer
    // has earned the reward. With no showable ad: logs and loads one. Does
    // nothing before initialisation.
    void ShowRewardedAd(std::function<void()> OnRewardedComplete);
    bool isRewardedVideoAvailable() const;
    // Subscriber of a_ShowGenericPanel: the no-internet panel, else the
    // no-video panel, else nothing.
    void ShowGenericPanel(bool _noInternet, bool _noVideo);
    // Shows or hides LoadingScreen, if the scene set one.
    void SetLoadingScreen(bool active);

    // "AdMediationManager::" + msg to the platform log (info).
    static void Log(std::string_view msg);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<AdMediationManager>& t);

private:
    void OnInitializationComplete(const InitializationStatus& status);
    void OnRewardedAdLoaded(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error);
    void OnAdClosed(const FullScreenAd* ad);
    void OnAdFailedToOpen(const FullScreenAd* ad);
    FullScreenAd::RewardCallback RewardOnMainThread(std::function<void()> onReward);
    void SubscribeAdEvents(FullScreenAd& ad);
    void UnsubscribeAdEvents(FullScreenAd& ad);
    void DropHeldAd();
    std::string RewardedUnit() const;

    bool initializing_ = false;
    // The ad on screen: the SDK still needs its events, so it is never
    // destroyed from here while it shows.
    std::shared_ptr<FullScreenAd> showing_;
};

}  // namespace sf
