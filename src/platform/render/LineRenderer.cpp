/*
 * Gives a line's points in world space, copied as they are or moved through the object's
 * transform.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/SceneObject.h"

namespace sf {

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<Vec3> out;
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(transform()->TransformPoint(p));
    return out;
}

}  // namespace sf
