#pragma once
// Menus, reward panels and the rewards of rewarded videos.

#include "state/EnumHandler.h"

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class GameManager : public Component {
public:
    // A pickup of this kind was touched.
    static inline EventSlot<void(PickupType)> a_PickupTrigger;
    static inline EventSlot<void()> a_OnToggleSound;
    static inline EventSlot<void()> a_OnShowVideoForBuyPoint;
    static inline EventSlot<void()> a_OnShowVideoForParkingSlot;
};

}  // namespace sf
