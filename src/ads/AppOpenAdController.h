#pragma once
// The app-open ad: once switched on by the consent step of the start-up flow
// (InitializeAppOpen(true)) it keeps one app-open ad loaded, and when the
// player returns to the game from the background it shows it behind the
// rewarded-video manager's LoadingScreen; when the ad closes it loads the
// next one. A loaded ad is usable for TIMEOUT (4 hours) of service time.
//
// When the player returns and no ad can be shown (none held, not ready or
// expired) the overlay is hidden again at once: nothing else would hide it,
// and the player must never be left behind it.
//
// The first one created becomes Shared(*this).AppOpenAdController.instance
// and survives scene loads. Every controller listens to the SDK's app-state
// notification while it lives. Threads: SDK answers and notifications are
// posted to the main-thread queue (MainThreadPost.h) before they touch the
// controller, the overlay or the time scale.
//
// Ad units: the network's published test unit when `testAd` is set, else
// `adID`, else (empty) the services' configured app-open unit.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/AdTypes.h"
#include "platform/services/FullScreenAd.h"

namespace sf {

class AdsSdk;

class AppOpenAdController : public Component {
public:
    static constexpr std::chrono::hours TIMEOUT{4};

    std::string _adUnitId;                   // the unit of the current load
    double _expireTime = 0;                  // service-clock seconds: load time + TIMEOUT
    std::shared_ptr<FullScreenAd> _appOpenAd;  // the ad to show, or null
    bool testAd = false;                     // use the published test unit
    std::string adID;                        // production unit
    int adCounter = 0;                       // not 0: the next return shows nothing and resets it
    bool _consent = false;                   // while false, app-state changes are ignored

    // The consent step's entry point: stores `flag`; when true, loads an ad.
    void InitializeAppOpen(bool flag);
    void LoadAd();
    // Shows the held ad if the SDK can show it and it has not expired; else
    // logs "App open ad is not ready yet." (error level).
    void ShowAd();
    void DestroyAd();
    // The SDK's app-state notification, on the main thread.
    void OnAppStateChanged(AppState state);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<AppOpenAdController>& t);

private:
    // ShowAd; whether the ad went to the screen.
    bool TryShowAd();
    void OnAdLoaded(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error);
    void OnAdClosed(const FullScreenAd* ad);
    void OnAdFailedToOpen(const FullScreenAd* ad, const AdError& error);
    void SubscribeAdEvents(FullScreenAd& ad);
    void UnsubscribeAdEvents(FullScreenAd& ad);
    void ReleaseHeldAd();
    void SetLoadingScreen(bool active);

    // The SDK whose app-state notification this controller listens to.
    AdsSdk* listenedTo_ = nullptr;
    // The ad on screen: never destroyed from here while it shows, so its
    // close always arrives and takes the overlay down.
    std::shared_ptr<FullScreenAd> showing_;
};

}  // namespace sf
