#pragma once
// The drive-thru: spawns cars on their routes and takes their payment.

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class VehicleRoute;
class AICar;

class ParkingManager : public Component {
public:
    // Send a car along `enter`, later along `exit`.
    static inline EventSlot<void(VehicleRoute*, VehicleRoute*)> a_OnSpawnVehicle;
    // This car completed its order: take its payment.
    static inline EventSlot<void(AICar*)> a_OnPayMoney;
    static inline EventSlot<void()> a_OnSpawnDeliveryGuy;
};

}  // namespace sf
