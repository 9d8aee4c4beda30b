/*
 * Holds at most one app-open ad for showing and puts it up when the app returns to the foreground.
 * InitializeAppOpen(true) starts the cycle: LoadAd requests an ad, OnAdLoaded stores it with its
 * expiry, OnAppStateChanged shows it and OnAdClosed requests the next. Two pointers carry the
 * state, _appOpenAd for the ad held and showing_ for the one on screen, and both name the same ad
 * while it shows. A failed load or a failed opening requests nothing new.
 */
#include "ads/AppOpenAdController.h"

#include <utility>

#include "ads/AdMediationManager.h"
#include "ads/AdServices.h"
#include "ads/AdsUtility.h"
#include "ads/MainThreadPost.h"
#include "ads/TestAdsIds.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Services.h"
#include "state/SharedState.h"

namespace sf {

// ---- lifetime ----

void AppOpenAdController::Awake() {
    Ref<AppOpenAdController>& instance = Shared(*this).AppOpenAdController.instance;
    // A handle to a destroyed controller tests as empty, so a controller created after the first
    // one has died takes the slot over.
    if (!instance) {
        instance = this;
        world().scenes().KeepAcrossLoads(gameObject()->root());
    }
    listenedTo_ = world().services().Ads();
    if (listenedTo_)
        listenedTo_->appStateChanged().Subscribe(
            this, OnMainThread(*this, [](AppOpenAdController& c, AppState state) { c.OnAppStateChanged(state); }));
}

void AppOpenAdController::OnDestroy() {
    // An SDK no longer installed may be gone already; it calls nobody then.
    if (listenedTo_ && world().services().Ads() == listenedTo_) listenedTo_->appStateChanged().Unsubscribe(this);
    listenedTo_ = nullptr;
    // ReleaseHeldAd passes over an ad that is on screen, so that ad's subscriptions are removed
    // separately below, and it is not destroyed.
    ReleaseHeldAd();
    if (showing_) UnsubscribeAdEvents(*showing_);
    showing_.reset();
}

// ---- loading ----

void AppOpenAdController::InitializeAppOpen(bool flag) {
    _consent = flag;
    // Passing false neither drops a held ad nor cancels a load under way; it only makes
    // OnAppStateChanged ignore what follows.
    if (flag) LoadAd();
}

void AppOpenAdController::LoadAd() {
    // The old ad goes before the new one is requested, so until OnAdLoaded runs there is nothing
    // to show and TryShowAd returns false.
    if (_appOpenAd) DestroyAd();
    if (testAd)
        _adUnitId = TestAdsIds::Of(world()).AppOpen;
    else
        _adUnitId = adID.empty() ? AdSettingsOf(world()).appOpenAdUnitId : adID;
    Log::Info("Loading app open ad.");
    AdsSdk* sdk = world().services().Ads();
    // Without an SDK the unit has been chosen and the line logged, but no answer will come and
    // _appOpenAd stays null.
    if (!sdk) return;
    sdk->LoadAppOpenAd(_adUnitId, AdRequest{},
                       OnMainThread(*this, [](AppOpenAdController& c, const std::shared_ptr<FullScreenAd>& ad,
                                              const std::optional<AdError>& error) { c.OnAdLoaded(ad, error); }));
}

void AppOpenAdController::OnAdLoaded(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
    if (error) {
        Log::Error("App open ad failed to load an ad with error : " + error->ToString());
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    Log::Info("App open ad loaded with response : " + ad->ResponseInfo());
    // Four hours are 14400 seconds, so an ad loaded at service time 100 expires at 14500.
    // TryShowAd compares with a strict less-than and refuses it from exactly 14500 on.
    _expireTime = ServiceNow(world()) + std::chrono::duration<double>(TIMEOUT).count();
    ReleaseHeldAd();  // of two loads under way, the one completing last is held
    _appOpenAd = ad;
    SubscribeAdEvents(*ad);
}

void AppOpenAdController::DestroyAd() {
    if (!_appOpenAd) return;
    Log::Info("Destroying app open ad.");
    ReleaseHeldAd();
}

void AppOpenAdController::ReleaseHeldAd() {
    if (!_appOpenAd) return;
    // An ad on screen keeps its subscriptions and only loses its place as the held ad; showing_
    // keeps it alive until its close or failure arrives.
    if (_appOpenAd != showing_) {
        UnsubscribeAdEvents(*_appOpenAd);
        _appOpenAd->Destroy();
    }
    _appOpenAd.reset();
}

// ---- showing ----

void AppOpenAdController::ShowAd() { TryShowAd(); }

bool AppOpenAdController::TryShowAd() {
    if (_appOpenAd && _appOpenAd->CanShowAd() && ServiceNow(world()) < _expireTime) {
        Log::Info("Showing app open ad.");
        // _appOpenAd is left set as well, so that the next LoadAd, normally the one in OnAdClosed,
        // finds the ad and destroys it.
        showing_ = _appOpenAd;
        _appOpenAd->Show(nullptr);
        return true;
    }
    Log::Error("App open ad is not ready yet.");
    return false;
}

void AppOpenAdController::OnAppStateChanged(AppState state) {
    if (!_consent) return;
    Log::Info("App State changed to : " + std::string(AppStateName(state)));
    if (state != AppState::Foreground) return;
    // Any nonzero value skips a single return: with adCounter at 2 the next foreground change
    // shows nothing and sets 0, and the one after that tries the ad.
    if (adCounter != 0) {
        adCounter = 0;
        return;
    }
    AdsUtility::hideBanner();
    // The overlay goes up before the ad is tried; once an ad is showing, OnAdClosed or
    // OnAdFailedToOpen takes it down.
    SetLoadingScreen(true);
    // No ad will close, fail or reward now: nothing else would take the
    // overlay down again.
    if (!TryShowAd()) SetLoadingScreen(false);
}

void AppOpenAdController::SetLoadingScreen(bool active) {
    if (AdMediationManager* manager = AdMediationManager::Instance(*this)) manager->SetLoadingScreen(active);
}

// ---- ad events (raised on the SDK thread) ----

void AppOpenAdController::SubscribeAdEvents(FullScreenAd& ad) {
    // The handlers that only log run directly on the SDK's thread; closed and failedToOpen change
    // the controller's state and so go through OnMainThread.
    const FullScreenAd* which = &ad;  // an identity only, compared on the main thread
    ad.events.paid.Subscribe(this, [](const AdValue& value) {
        Log::Info("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    });
    ad.events.impressionRecorded.Subscribe(this, [] { Log::Info("App open ad recorded an impression."); });
    ad.events.clicked.Subscribe(this, [] { Log::Info("App open ad was clicked."); });
    ad.events.opened.Subscribe(this, [] { Log::Info("App open ad full screen content opened."); });
    ad.events.closed.Subscribe(this,
                               OnMainThread(*this, [which](AppOpenAdController& c) { c.OnAdClosed(which); }));
    ad.events.failedToOpen.Subscribe(
        this, OnMainThread(*this, [which](AppOpenAdController& c, const AdError& error) {
            c.OnAdFailedToOpen(which, error);
        }));
}

void AppOpenAdController::UnsubscribeAdEvents(FullScreenAd& ad) { ad.events.UnsubscribeAll(this); }

void AppOpenAdController::OnAdClosed(const FullScreenAd* ad) {
    // The close is handled in a later frame, so the ad is compared first: showing_ is cleared only
    // if it still names the ad that closed.
    if (showing_.get() == ad) {
        UnsubscribeAdEvents(*showing_);
        showing_.reset();
    }
    Log::Info("App open ad full screen content closed.");
    // This must follow the clearing of showing_. _appOpenAd may still name the closed ad, and
    // ReleaseHeldAd destroys it only when it no longer counts as showing.
    LoadAd();
    adCounter = 0;
    SetLoadingScreen(false);
    AdsUtility::showBanner();
    world().time.timeScale = 1;
}

void AppOpenAdController::OnAdFailedToOpen(const FullScreenAd* ad, const AdError& error) {
    // The ad stays in _appOpenAd with its subscriptions; a later LoadAd, DestroyAd or OnDestroy
    // releases it.
    if (showing_.get() == ad) showing_.reset();
    Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
    SetLoadingScreen(false);
}

void AppOpenAdController::Describe(TypeBuilder<AppOpenAdController>& t) {
    t.Name("AppOpenAdController")
        .Field("testAd", &AppOpenAdController::testAd)
        .Field("adID", &AppOpenAdController::adID)
        .Field("adCounter", &AppOpenAdController::adCounter)
        .Op("InitializeAppOpen", &AppOpenAdController::InitializeAppOpen)
        .Op("LoadAd", &AppOpenAdController::LoadAd)
        .Op("ShowAd", &AppOpenAdController::ShowAd)
        .Op("DestroyAd", &AppOpenAdController::DestroyAd);
}

}  // namespace sf
