#pragma once
// Starts the publisher SDK when created: registers the ready callback, then
// asks the SDK to initialise. When the SDK reports ready (on the main
// thread), the rewarded-video service is started (InitilizedSDKs(true) on
// the game's AdMediationManager); a start once the service is initialised
// is ignored there, so this path and the consent step may both run.
// Without a publisher SDK installed it does nothing.
#include "platform/scene/TypeRegistry.h"

namespace sf {

class TapToPlay : public Component {
public:
    void Awake() override;

    static void Describe(TypeBuilder<TapToPlay>& t) { t.Name("TapToPlay"); }

private:
    void OnPublisherReady();
};

}  // namespace sf
