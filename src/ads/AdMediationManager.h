#pragma once
// The rewarded-video service.

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class AdMediationManager : public Component {
public:
    // Show the generic panel: no internet, or no video available.
    static inline EventSlot<void(bool, bool)> a_ShowGenericPanel;
};

}  // namespace sf
