#pragma once
// A parking place of the drive-thru. From the moment it is enabled (unlocked,
// live or at scene start) it has a car: it asks the manager for the first
// one, and each car asks for its successor as it ends its exit route. The
// manager must therefore be enabled first (ParkingManager's start order).
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class VehicleRoute;

class ParkingSlot : public Component {
  public:
    Ref<VehicleRoute> routeToEnter;
    Ref<VehicleRoute> routeToExit;

    void OnEnable() override;

    static void Describe(TypeBuilder<ParkingSlot>& t);
};

}  // namespace sf
