#pragma once
// Spawns the timed pickups (cash bag, skateboard).

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class PickupSpawner : public Component {
public:
    // Show or hide the pickup object.
    static inline EventSlot<void(bool)> a_ToggleCashBagObject;
    static inline EventSlot<void(bool)> a_ToggleSkateboardObject;
    static inline EventSlot<void()> a_OnPickup;
};

}  // namespace sf
