/*
 * Links the publisher SDK to the ad manager: readiness reported by the first starts the second.
 */
#include "flow/TapToPlay.h"

#include "ads/AdMediationManager.h"
#include "platform/scene/Handle.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/Services.h"

namespace sf {

void TapToPlay::Awake() {
    PublisherSdk* publisher = world().services().Publisher();
    if (!publisher) return;
    // A callback that outlives this component does nothing.
    publisher->SetReadyCallback([self = Ref<TapToPlay>(this)] {
        if (TapToPlay* live = self.Get()) live->OnPublisherReady();
    });
    // Called last, so an SDK that reports ready during this very call already has the callback.
    publisher->Initialize();
}

void TapToPlay::OnPublisherReady() {
    if (AdMediationManager* ads = AdMediationManager::Instance(*this)) ads->InitilizedSDKs(true);
}

}  // namespace sf
