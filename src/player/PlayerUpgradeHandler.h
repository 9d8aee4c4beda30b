#pragma once
// The player upgrade window (speed and capacity).

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class PlayerUpgradeHandler : public Component {
public:
    // A speed (capacity) purchase happened: refresh that row.
    static inline EventSlot<void()> a_OnCheckSpeed;
    static inline EventSlot<void()> a_OnCheckCapacity;
};

}  // namespace sf
