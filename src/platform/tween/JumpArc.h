#pragma once
// The path of a jump tween: a straight ground track from start to end with
// `jumps` equal hops above it. Each hop is a parabola whose peak lies
// `power` above the baseline, and the baseline itself climbs (or falls)
// from start.y to end.y, quickly at first (out-quad), so a jump onto a
// higher place clears its edge.
#include "platform/math/Vec3.h"

namespace sf {

// The point at overall fraction u (the tween's eased progress; may leave
// 0..1 for overshooting easings). jumps below 1 count as one.
Vec3 JumpArcPoint(Vec3 start, Vec3 end, float power, int jumps, float u);

}  // namespace sf
