/*
 * Adds the pickup spawner, detector and skin handler to TypeRegistry, so a caller needs none of
 * their headers.
 */
#include "flow/pickups/RegisterPickupTypes.h"

#include "flow/pickups/PickupDetector.h"
#include "flow/pickups/PickupSkinHandler.h"
#include "flow/pickups/PickupSpawner.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void RegisterPickupTypes() {
    TypeRegistry::Add<PickupSpawner>();
    TypeRegistry::Add<PickupDetector>();
    TypeRegistry::Add<PickupSkinHandler>();
}

}  // namespace sf
