/*
 * Runs the life of rewarded ads: start the SDK, load an ad, show it, pay the reward, then load the
 * next. Starting ends in a callback that marks the manager initialised and asks for the first ad.
 * A loaded ad waits in rewardBasedVideo; showing it also stores it in showing_, so a reload can
 * let go of the held ad without destroying the one on screen. SDK callbacks that change the
 * manager's state are posted to the main thread first. One instance per world is recorded in
 * SharedState and survives scene loads.
 */
#include "ads/AdMediationManager.h"

#include <atomic>
#include <charconv>
#include <utility>

#include "ads/AdServices.h"
#include "ads/MainThreadPost.h"
#include "ads/TestAdsIds.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Services.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// A double's shortest text that reads back the same ("1", "2.5").
std::string AmountText(double amount) {
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no check. to_chars writes no terminating zero, hence the string is built
    // from the pointer range.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

std::string RewardLine(const Reward& reward) {
    return "Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + AmountText(reward.amount) + ".";
}

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// ---- the instance ----

AdMediationManager* AdMediationManager::Instance(const Object& from) { return Instance(from.world()); }

// Returns the recorded instance, or else searches the active scene, which serves callers that come
// before Awake has run. A failed search is not recorded, so the next call searches again; callers
// must expect null.
AdMediationManager* AdMediationManager::Instance(World& world) {
    Ref<AdMediationManager>& instance = world.shared<SharedState>().AdMediationManager.Instance;
    if (AdMediationManager* live = instance.Get()) return live;
    if (!world.HasScenes()) return nullptr;
    AdMediationManager* found = world.scenes().Active().FindObjectOfType<AdMediationManager>();
    if (found) {
        instance = found;
        world.scenes().KeepAcrossLoads(found->gameObject()->root());
    }
    return found;
}

void AdMediationManager::Awake() {
    Ref<AdMediationManager>& instance = Shared(*this).AdMediationManager.Instance;
    // The first instance wins, and a later one destroys its own object. Instance() may already
    // have recorded this very object, so being set is not enough reason to destroy it.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    world().scenes().KeepAcrossLoads(gameObject()->root());
}

// The handler captures a raw this, so the subscription must not outlive the component; it is keyed
// by this so that OnDisable can remove it.
void AdMediationManager::OnEnable() {
    Shared(*this).AdMediationManager.a_ShowGenericPanel.Subscribe(
        this, [this](bool noInternet, bool noVideo) { ShowGenericPanel(noInternet, noVideo); });
}

void AdMediationManager::OnDisable() { Shared(*this).AdMediationManager.a_ShowGenericPanel.Unsubscribe(this); }

void AdMediationManager::OnDestroy() {
    is_initialized = false;
    // This must come before showing_ is cleared. DropHeldAd recognises the ad on screen by
    // comparing it with showing_, and would otherwise destroy it while it plays.
    DropHeldAd();
    if (showing_) UnsubscribeAdEvents(*showing_);
    showing_.reset();
}

// ---- initialisation ----

void AdMediationManager::InitilizedSDKs(bool consent) {
    InitilaizeAds(consent);
    sf::Log::Error("Ads Are Init SuccessFully");
}

void AdMediationManager::InitilaizeAds(bool /*consent: requests stay plain*/) {
    // A second start while the first is under way would double every load.
    if (is_initialized || initializing_) return;
    if (IsTestAds) {
        // Replaces the whole list, so RewardedUnit, which takes the first entry, picks the test
        // unit.
        RewardedID = {TestAdsIds::Of(world()).Rewarded};
        SetActiveIfSet(TestAdsWarrning, true);
    }
    AdsSdk* sdk = world().services().Ads();
    if (!sdk) return;
    // Set only once an SDK is known to exist; without one, a later call can still get past the
    // guard above.
    initializing_ = true;
    sdk->Initialize(OnMainThread(*this, [](AdMediationManager& m, const InitializationStatus& status) {
        m.OnInitializationComplete(status);
    }));
}

void AdMediationManager::OnInitializationComplete(const InitializationStatus& status) {
    // Cleared whatever the outcome. If no adapter is ready or there is no internet, is_initialized
    // stays false too, and InitilaizeAds can be called again.
    initializing_ = false;
    AdsSdk* sdk = world().services().Ads();
    if (!sdk) return;
    sdk->SetPauseAppWhileFullScreen(true);
    for (const AdapterStatus& adapter : status) {
        if (adapter.state != AdapterState::Ready) {
            sf::Log::Info("Adapter: " + adapter.name + " not ready.");
            continue;
        }
        if (!HasInternet(world())) continue;  // skipped quietly; a later start tries again
        is_initialized = true;
        LoadRewardedRequest(0);
        sf::Log::Info("Adapter: " + adapter.name + " is initialized.");
    }
}

// ---- loading ----

std::string AdMediationManager::RewardedUnit() const {
    return RewardedID.empty() ? AdSettingsOf(world()).rewardedAdUnitId : RewardedID.front();
}

void AdMediationManager::LoadRewardedRequest(int /*id: no rotation over the list*/) {
    // The held ad goes before the new one arrives, so isRewardedVideoAvailable is false until the
    // load completes.
    DropHeldAd();
    sf::Log::Info("Loading the rewarded ad.");
    AdsSdk* sdk = world().services().Ads();
    if (!sdk) return;
    sdk->LoadRewardedAd(RewardedUnit(), AdRequest{},
                        OnMainThread(*this, [](AdMediationManager& m, const std::shared_ptr<FullScreenAd>& ad,
                                               const std::optional<AdError>& error) {
                            m.OnRewardedAdLoaded(ad, error);
                        }));
}

void AdMediationManager::OnRewardedAdLoaded(const std::shared_ptr<FullScreenAd>& ad,
                                            const std::optional<AdError>& error) {
    // A failed load leaves nothing held and is not retried here. The next attempt comes from
    // another load request, such as a ShowRewardedAd call that finds no ad.
    if (!ad || error) {
        sf::Log::Error("Rewarded ad failed to load an ad with error : " + (error ? error->ToString() : ""));
        return;
    }
    sf::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    DropHeldAd();  // of two loads under way, the one completing last is held
    rewardBasedVideo = ad;
    SubscribeAdEvents(*ad);
}

void AdMediationManager::DropHeldAd() {
    if (!rewardBasedVideo) return;
    // An ad on screen is shared with showing_, so only this reference is released. Its handlers
    // must stay, or its close event would never reach OnAdClosed.
    if (rewardBasedVideo != showing_) {
        UnsubscribeAdEvents(*rewardBasedVideo);
        rewardBasedVideo->Destroy();
    }
    rewardBasedVideo.reset();
}

// ---- showing ----

bool AdMediationManager::isRewardedVideoAvailable() const {
    return is_initialized && rewardBasedVideo && rewardBasedVideo->CanShowAd();
}

// The callback runs only if a reward is earned. Without a ready ad it is dropped, and a load is
// started for a later call.
void AdMediationManager::ShowRewardedAd(std::function<void()> OnRewardedComplete) {
    if (!is_initialized) return;
    if (rewardBasedVideo && rewardBasedVideo->CanShowAd()) {
        showing_ = rewardBasedVideo;
        rewardBasedVideo->Show(RewardOnMainThread(std::move(OnRewardedComplete)));
        return;
    }
    Log("Cant Show Rewarded Video, Ad not Loaded Yet.");
    LoadRewardedRequest(0);
}

FullScreenAd::RewardCallback AdMediationManager::RewardOnMainThread(std::function<void()> onReward) {
    // The queue is looked up now, on the main thread, because the returned callback may run on the
    // SDK thread. That callback only carries the Ref along and resolves it inside the posted task.
    MainThreadQueue* queue = &Shared(*this).Dispatcher;
    // One show earns one reward, whatever the SDK repeats.
    auto granted = std::make_shared<std::atomic<bool>>(false);
    return [queue, self = Ref<AdMediationManager>(this), onReward = std::move(onReward),
            granted](const Reward& reward) {
        // exchange returns the old value: the first call gets false and goes on, a repeat gets
        // true and stops. It is atomic because the SDK chooses the calling thread.
        if (granted->exchange(true)) return;
        queue->RunOnMainThread([self, onReward, reward] {
            // If the manager is gone by now, only the loading screen is skipped; the player still
            // gets the reward.
            if (AdMediationManager* m = self.Get()) m->SetLoadingScreen(false);
            if (onReward) onReward();
            sf::Log::Info(RewardLine(reward));
        });
    };
}

void AdMediationManager::ShowGenericPanel(bool _noInternet, bool _noVideo) {
    // When both flags are set, the missing connection takes precedence and only its panel opens.
    if (_noInternet)
        SetActiveIfSet(panel_noInternet, true);
    else if (_noVideo)
        SetActiveIfSet(panel_noVideo, true);
}

void AdMediationManager::SetLoadingScreen(bool active) { SetActiveIfSet(LoadingScreen, active); }

void AdMediationManager::Log(std::string_view msg) {
    sf::Log::Info("AdMediationManager::" + std::string(msg));
}

// ---- ad events (raised on the SDK thread) ----

void AdMediationManager::SubscribeAdEvents(FullScreenAd& ad) {
    const FullScreenAd* which = &ad;  // an identity only, compared on the main thread
    // The handlers that only log run directly on the raising thread. Closing and failing to open
    // change the manager's state, so those are posted to the main thread.
    ad.events.paid.Subscribe(this, [](const AdValue& value) {
        sf::Log::Info("Rewarded ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    });
    ad.events.impressionRecorded.Subscribe(this, [] { sf::Log::Info("Rewarded ad recorded an impression."); });
    ad.events.clicked.Subscribe(this, [] { sf::Log::Info("Rewarded ad was clicked."); });
    ad.events.opened.Subscribe(this, [] { sf::Log::Info("Rewarded ad full screen content opened."); });
    ad.events.closed.Subscribe(
        this, OnMainThread(*this, [which](AdMediationManager& m) { m.OnAdClosed(which); }));
    ad.events.failedToOpen.Subscribe(this, [post = OnMainThread(*this, [which](AdMediationManager& m) {
                                                 m.OnAdFailedToOpen(which);
                                             })](const AdError& error) {
        sf::Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
        post();
    });
}

void AdMediationManager::UnsubscribeAdEvents(FullScreenAd& ad) { ad.events.UnsubscribeAll(this); }

void AdMediationManager::OnAdClosed(const FullScreenAd* ad) {
    // Clearing showing_ before the reload below matters: DropHeldAd then no longer sees the closed
    // ad as on screen, and destroys it if it is still held. A close from some other ad leaves
    // showing_ alone.
    if (showing_.get() == ad) {
        UnsubscribeAdEvents(*showing_);
        showing_.reset();
    }
    sf::Log::Info("Rewarded ad full screen content closed.");
    SetLoadingScreen(false);
    LoadRewardedRequest(0);  // the next ad is loaded here only
}

void AdMediationManager::OnAdFailedToOpen(const FullScreenAd* ad) {
    // The failed ad stays held (and is never shown again): nothing else.
    if (showing_.get() == ad) showing_.reset();
}

void AdMediationManager::Describe(TypeBuilder<AdMediationManager>& t) {
    // These names are plain text, separate from the C++ members, so renaming a member does not
    // change them.
    t.Name("AdMediationManager")
        .Field("IsTestAds", &AdMediationManager::IsTestAds)
        .Field("RewardedID", &AdMediationManager::RewardedID)
        .Field("LoadingScreen", &AdMediationManager::LoadingScreen)
        .Field("TestAdsWarrning", &AdMediationManager::TestAdsWarrning)
        .Field("panel_noInternet", &AdMediationManager::panel_noInternet)
        .Field("panel_noVideo", &AdMediationManager::panel_noVideo)
        .Op("InitilizedSDKs", &AdMediationManager::InitilizedSDKs)
        .Op("InitilaizeAds", &AdMediationManager::InitilaizeAds)
        .Op("LoadRewardedRequest", &AdMediationManager::LoadRewardedRequest);
}

}  // namespace sf
