#pragma once
// The advertising SDK as the game uses it: initialisation with per-adapter
// status, rewarded and app-open ad loading, and app-state notifications.
// Completion callbacks and events arrive on the SDK's own thread; callers
// that touch the scene post their work to the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdTypes.h"
#include "platform/services/FullScreenAd.h"
#include "platform/services/ServiceSignal.h"

namespace sf {

class AdsSdk {
public:
    using InitCallback = std::function<void(const InitializationStatus&)>;
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~AdsSdk() = default;

    virtual void Initialize(InitCallback onComplete) = 0;
    // Whether the app should pause while an ad covers the screen (a mobile
    // platform flag; recorded here).
    virtual void SetPauseAppWhileFullScreen(bool pause) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                LoadCallback onLoaded) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               LoadCallback onLoaded) = 0;
    // Raised when the app goes to the background or comes back.
    virtual ServiceSignal<void(AppState)>& appStateChanged() = 0;
};

}  // namespace sf
