/*
 * Raises the shared spawn request with its two routes each time it is enabled, and keeps no hold
 * on the resulting car.
 */
#include "drivethru/ParkingSlot.h"

#include "drivethru/VehicleRoute.h"
#include "state/SharedState.h"

namespace sf {

void ParkingSlot::OnEnable() {
    Shared(*this).ParkingManager.a_OnSpawnVehicle.Raise(routeToEnter.Get(), routeToExit.Get());
}

void ParkingSlot::Describe(TypeBuilder<ParkingSlot>& t) {
    t.Name("ParkingSlot")
        .Field("routeToEnter", &ParkingSlot::routeToEnter)
        .Field("routeToExit", &ParkingSlot::routeToExit);
}

}  // namespace sf
