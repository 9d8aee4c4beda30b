#pragma once
// The local advertising SDK. It behaves as the settings say (AdsMode) and
// answers on its own worker thread after the configured latencies:
//   Initialize   → after initLatencySeconds, one status per adapter stub
//   Load*Ad      → after loadLatencySeconds, an ad or an error (no fill,
//                  network error when offline or unreachable, internal error)
//   Show         → displayed, impression, paid at once; after
//                  showDurationSeconds the reward (rewarded ads) and hidden.
//                  Closing early (CloseFullScreen) hides it with no reward.
//                  In fail-show mode, or for a used ad, display-failed.
// While an ad shows, FullScreen() describes what the desktop draws (a
// countdown and a close button). Every step is recorded in events().
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/AdEventLog.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceWorker.h"

namespace sf {

struct FullScreenView {
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    double elapsedSeconds = 0;
    double durationSeconds = 0;
    double remainingSeconds() const {
        return durationSeconds > elapsedSeconds ? durationSeconds - elapsedSeconds : 0;
    }
};

struct AdsSimulatorCore;  // state shared with the ads handed out

class AdsSimulator final : public AdsSdk {
public:
    // `reachability` (optional, must outlive the simulator) makes loads fail
    // with a network error while it reports no connection.
    AdsSimulator(const ServiceSettings& settings, std::shared_ptr<ServiceClock> clock,
                 const NetworkReachability* reachability = nullptr);
    ~AdsSimulator() override;

    void Initialize(InitCallback onComplete) override;
    void SetPauseAppWhileFullScreen(bool pause) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        LoadCallback onLoaded) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       LoadCallback onLoaded) override;
    ServiceSignal<void(AppState)>& appStateChanged() override;

    // The platform reports the app going to the background or returning;
    // subscribers hear it on the SDK thread.
    void NotifyAppState(AppState state);
    // The ad on screen, if any.
    std::optional<FullScreenView> FullScreen() const;
    // The viewer's close button. Before the end of a rewarded video: no reward.
    void CloseFullScreen();
    void ClickFullScreen();

    // Applies to requests and shows made from now on.
    void SetMode(AdsMode mode);
    bool PausesAppWhileFullScreen() const;
    const AdEventLog& events() const;

    void WaitUntilIdle() { worker_.WaitUntilIdle(); }
    std::thread::id ThreadId() const { return worker_.ThreadId(); }

private:
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded);

    std::shared_ptr<AdsSimulatorCore> core_;
    ServiceWorker worker_;  // last: stopped before the rest goes
};

}  // namespace sf
