/*
 * Reachability is tested before the manager is asked, so an offline device gets the no-internet
 * panel even when an ad is already loaded.
 */
#include "ads/RewardedVideoGate.h"

#include <utility>

#include "ads/AdMediationManager.h"
#include "ads/AdServices.h"
#include "platform/scene/Component.h"
#include "state/SharedState.h"

namespace sf {

void RewardedVideoGate(Component& caller, std::function<void()> onReward) {
    AdMediationManagerSlots& slots = Shared(caller).AdMediationManager;
    if (!HasInternet(caller.world())) {
        slots.a_ShowGenericPanel.Raise(true, false);
        return;
    }
    AdMediationManager* manager = AdMediationManager::Instance(caller);
    if (manager && manager->isRewardedVideoAvailable()) {
        // The handle is tested when the reward arrives, because onReward may capture a caller
        // destroyed in the meantime.
        manager->ShowRewardedAd([who = Ref<Component>(&caller), onReward = std::move(onReward)] {
            if (who && onReward) onReward();
        });
        return;
    }
    slots.a_ShowGenericPanel.Raise(false, true);
}

}  // namespace sf
