#pragma once
// One loaded full-screen ad (rewarded or app-open). An ad is shown at most
// once; after Show, Destroy or a failed show it cannot be shown again. Its
// events and the reward callback are raised on the SDK's thread, never
// after Destroy. Handles are shared: the SDK keeps the ad alive while it
// shows, whoever else drops it.
#include <functional>
#include <string>

#include "platform/services/AdTypes.h"
#include "platform/services/ServiceSignal.h"

namespace sf {

struct FullScreenAdEvents {
    ServiceSignal<void(const AdValue&)> paid;
    ServiceSignal<void()> impressionRecorded;
    ServiceSignal<void()> clicked;
    ServiceSignal<void()> opened;
    ServiceSignal<void()> closed;
    ServiceSignal<void(const AdError&)> failedToOpen;

    // Drops every subscription `owner` made to these events.
    void UnsubscribeAll(const void* owner) {
        paid.Unsubscribe(owner);
        impressionRecorded.Unsubscribe(owner);
        clicked.Unsubscribe(owner);
        opened.Unsubscribe(owner);
        closed.Unsubscribe(owner);
        failedToOpen.Unsubscribe(owner);
    }
};

class FullScreenAd {
public:
    using RewardCallback = std::function<void(const Reward&)>;

    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual const std::string& adUnitId() const = 0;
    // Not yet shown, not destroyed, and the SDK still exists.
    virtual bool CanShowAd() const = 0;
    // Goes full screen. A rewarded ad calls `onReward` once the viewer has
    // earned it; app-open ads never reward. Failures arrive as failedToOpen.
    virtual void Show(RewardCallback onReward) = 0;
    virtual void Destroy() = 0;
    // Which network served the ad, as text.
    virtual std::string ResponseInfo() const = 0;

    FullScreenAdEvents events;
};

}  // namespace sf
