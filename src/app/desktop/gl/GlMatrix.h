#pragma once
// Column-major 4x4 matrices as GL takes them, and the few the renderer
// builds: an object's placement, a camera's view and its lens.
#include <array>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace sf::gl {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
    const float* data() const { return m.data(); }
    Vec3 TransformPoint(Vec3 p) const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);

// Whether `m` turns space inside out (an odd number of negative scales),
// which turns a triangle's winding as seen on screen.
bool Mirrors(const Mat4& m);

// Translation, rotation and scale (applied in that order to a local point:
// scale first).
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale);
// World to the camera's space: x right, y up, z forward (the camera looks
// along its +Z, as Camera::WorldToScreen has it).
Mat4 ViewOf(Vec3 eye, Quat rotation);
// The camera's space to GL clip space. Depth maps near..far to -1..1.
Mat4 Perspective(float fieldOfViewDeg, float aspect, float nearClip, float farClip);
Mat4 Orthographic(float halfWidth, float halfHeight, float nearClip, float farClip);

}  // namespace sf::gl
