/*
 * Hands the three navigation component types to the scene type registry, which makes them usable
 * in scene files.
 */
#include "platform/nav/RegisterNavTypes.h"

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void RegisterNavTypes() {
    TypeRegistry::Add<NavSurface>();
    TypeRegistry::Add<NavObstacle>();
    TypeRegistry::Add<NavAgent>();
}

}  // namespace sf
