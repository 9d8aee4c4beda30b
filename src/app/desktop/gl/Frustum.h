#pragma once
// The space a view-projection matrix keeps (clip space's -w..w on every
// axis) as six planes, to leave out what a pass would clip away anyway.
#include <array>

#include "app/desktop/gl/GlMatrix.h"
#include "app/desktop/gl/InstancedMesh.h"

namespace sf::gl {

class Frustum {
  public:
    explicit Frustum(const Mat4& viewProjection);
    // False only when the box lies wholly outside one of the planes (a box
    // near a corner may be kept though outside: drawing it costs nothing
    // in the picture).
    bool Touches(const Bounds& box) const;

  private:
    struct Plane {
        Vec3 normal;
        float offset = 0;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace sf::gl
