#pragma once
// A polyline through `points`: world positions when useWorldSpace is set,
// otherwise positions local to the object (moving with it). `width` is in
// world units.
#include <cstddef>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace sf {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float width = 0.1f;

    void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
    size_t positionCount() const { return points.size(); }
    // The points in world space, whatever useWorldSpace says.
    std::vector<Vec3> WorldPoints() const;

    static void Describe(TypeBuilder<LineRenderer>& t) {
        t.Name("LineRenderer");
        DescribeRenderer(t);
        t.Field("points", &LineRenderer::points)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("width", &LineRenderer::width);
    }
};

}  // namespace sf
