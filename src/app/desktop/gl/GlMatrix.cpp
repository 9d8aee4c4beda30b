/*
 * Builds the matrices that carry a point from an object's own space to the world, on to the camera
 * and then into clip space, chained as projection * view * placement on column vectors. Builders
 * start from the identity a new Mat4 holds and write just the cells that differ.
 */
#include "app/desktop/gl/GlMatrix.h"

#include <cmath>

namespace sf::gl {

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Applies b first, then a, to a point multiplied on the right.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

// The sign of the upper 3x3 determinant decides: scales (-1, 1, 1) give -1 and mirror, while (-1,
// -1, 1) give 1 and do not.
bool Mirrors(const Mat4& m) {
    const float det = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                      m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                      m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return det < 0;
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    const Vec3 axes[3] = {rotation * Vec3::Right() * scale.x, rotation * Vec3::Up() * scale.y,
                          rotation * Vec3::Forward() * scale.z};
    Mat4 r;
    for (int col = 0; col < 3; ++col) {
        r.at(0, col) = axes[col].x;
        r.at(1, col) = axes[col].y;
        r.at(2, col) = axes[col].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Mat4 ViewOf(Vec3 eye, Quat rotation) {
    // The inverse of a rotation is its transpose: the camera's axes as rows.
    const Vec3 axes[3] = {rotation * Vec3::Right(), rotation * Vec3::Up(), rotation * Vec3::Forward()};
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = axes[row].x;
        r.at(row, 1) = axes[row].y;
        r.at(row, 2) = axes[row].z;
        // Moves the eye to the origin: an eye 5 along the forward axis puts -5 here.
        r.at(row, 3) = -Vec3::Dot(axes[row], eye);
    }
    return r;
}

// With near 1 and far 3 the depth row is 2z - 3, so z 1 gives -1 over w 1, and z 3 gives 3 over w
// 3. The clips must differ, and aspect and the tangent must not be zero.
Mat4 Perspective(float fieldOfViewDeg, float aspect, float nearClip, float farClip) {
    const float t = std::tan(fieldOfViewDeg * 0.5f * 3.14159265f / 180.0f);
    Mat4 r;
    r.at(0, 0) = 1 / (t * aspect);
    r.at(1, 1) = 1 / t;
    r.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    r.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
    // Copies z into w, so the divide by w shrinks what is farther away.
    r.at(3, 2) = 1;
    r.at(3, 3) = 0;
    return r;
}

Mat4 Orthographic(float halfWidth, float halfHeight, float nearClip, float farClip) {
    Mat4 r;
    r.at(0, 0) = 1 / halfWidth;
    r.at(1, 1) = 1 / halfHeight;
    r.at(2, 2) = 2 / (farClip - nearClip);
    r.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
    return r;
}

}  // namespace sf::gl
