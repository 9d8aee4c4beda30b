/*
 * Adds the truck and its camera zone to the type registry under their described names.
 */
#include "truck/RegisterTruckTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "truck/CamChangeTrigger.h"
#include "truck/TruckController.h"

namespace sf {

void RegisterTruckTypes() {
    TypeRegistry::Add<TruckController>();
    TypeRegistry::Add<CamChangeTrigger>();
}

}  // namespace sf
