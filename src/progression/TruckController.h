#pragma once
// The truck on the road between shops.

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class TruckController : public Component {
public:
    // Turn the camera to this angle, degrees.
    static inline EventSlot<void(float)> a_OnChangeCameraRotation;
};

}  // namespace sf
