/*
 * Computes one point of a jump's path from its overall fraction, keeping no state.
 */
#include "platform/tween/JumpArc.h"

#include <cmath>

namespace sf {

Vec3 JumpArcPoint(Vec3 start, Vec3 end, float power, int jumps, float u) {
    const float n = static_cast<float>(jumps < 1 ? 1 : jumps);
    const float hop = n * u;
    const float f = hop - std::floor(hop);  // progress within the current hop
    const float baseline = -u * (u - 2);    // out-quad, unclamped
    // The factor 4 * f * (1 - f) is 0 at both hop ends and 1 at f = 0.5.
    return {start.x + (end.x - start.x) * u,
            start.y + 4 * power * f * (1 - f) + (end.y - start.y) * baseline,
            start.z + (end.z - start.z) * u};
}

}  // namespace sf
