#pragma once
// Ray against a single volume. The direction must be of unit length. A ray
// that starts inside a volume does not hit it (only entering surfaces count);
// a ray starting on the surface and heading in hits at distance 0.
#include "platform/physics/WorldShape.h"

namespace sf {

struct RayIntersection {
    float distance = 0;
    Vec3 normal;  // outward surface normal at the entry point
};

bool RayBox(Vec3 origin, Vec3 dir, float maxDistance, const OrientedBox& box, RayIntersection* out);
bool RaySphere(Vec3 origin, Vec3 dir, float maxDistance, const Ball& ball, RayIntersection* out);
bool RayShape(Vec3 origin, Vec3 dir, float maxDistance, const WorldShape& shape,
              RayIntersection* out);

}  // namespace sf
