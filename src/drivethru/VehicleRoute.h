#pragma once
// A route a drive-thru car drives, point by point, and where the passenger
// of a car parked by it waits for the order (facing that point's rotation).
#include <vector>

#include "drivethru/CarAIPath.h"

namespace sf {

class VehicleRoute : public Component {
  public:
    std::vector<CarAIPath> _carPath;  // driving order
    Ref<Transform> customerWaitingPoint;

    static void Describe(TypeBuilder<VehicleRoute>& t) {
        t.Name("VehicleRoute")
            .Field("_carPath", &VehicleRoute::_carPath)
            .Field("customerWaitingPoint", &VehicleRoute::customerWaitingPoint);
    }
};

}  // namespace sf
