#pragma once
// The helper window: hiring and upgrading helpers.

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class HelperBuy_UpgradePoint : public Component {
public:
    // Helper speed (capacity) bought: the increment every helper adds.
    static inline EventSlot<void(int)> a_OnBuySpeed;
    static inline EventSlot<void(int)> a_OnBuyCapacity;
};

}  // namespace sf
