#pragma once
// Exact overlap of two world volumes. Touching counts as overlapping, the
// same rule as the broadphase bounds, so the broadphase never drops a pair
// the narrowphase would keep.
#include "platform/physics/WorldShape.h"

namespace sf {

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);
bool SphereBoxOverlap(const Ball& s, const OrientedBox& b);
bool SpheresOverlap(const Ball& a, const Ball& b);
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

// The point of the box nearest to p (p itself when inside).
Vec3 ClosestPointOnBox(const OrientedBox& b, Vec3 p);

}  // namespace sf
