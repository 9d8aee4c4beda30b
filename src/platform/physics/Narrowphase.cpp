/*
 * Decides exactly whether two posed volumes meet, with ShapesOverlap picking the test by kind. Two
 * boxes are apart as soon as one axis shows a gap, while a test with a ball compares squared
 * distances and so needs no square root. The functions share no state.
 */
#include "platform/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

// Guards the edge-edge axes against near-parallel edges, whose cross
// product is almost zero and would otherwise report false separations.
constexpr float kParallelEpsilon = 1e-6f;

float Component(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace

// Separating axis test over the 15 candidate axes of two boxes.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Holds b's axes in a's frame, so the offset t and both sets of half extents can be
            // compared without moving either box.
            r[i][j] = Vec3::Dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallelEpsilon;
        }
    const Vec3 d = b.center - a.center;
    const float t[3] = {Vec3::Dot(d, a.axis[0]), Vec3::Dot(d, a.axis[1]), Vec3::Dot(d, a.axis[2])};
    const float ea[3] = {a.half.x, a.half.y, a.half.z};
    const float eb[3] = {b.half.x, b.half.y, b.half.z};

    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's edge i crossed with b's edge j. It is perpendicular to both edges,
            // so only the other two extents of each box count. It is not normalized: both sides of
            // the comparison scale by the same length.
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

Vec3 ClosestPointOnBox(const OrientedBox& b, Vec3 p) {
    Vec3 local = b.ToLocal(p);
    Vec3 q;
    for (int i = 0; i < 3; ++i) {
        float h = b.Half(i);
        // Half extents must not be negative, since std::clamp is undefined when its low bound
        // exceeds the high one.
        float c = std::clamp(Component(local, i), -h, h);
        (i == 0 ? q.x : (i == 1 ? q.y : q.z)) = c;
    }
    return b.ToWorld(q);
}

bool SphereBoxOverlap(const Ball& s, const OrientedBox& b) {
    // A centre inside the box is its own closest point, so the distance is 0 and any radius
    // overlaps.
    return (ClosestPointOnBox(b, s.center) - s.center).SqrLength() <= s.radius * s.radius;
}

bool SpheresOverlap(const Ball& a, const Ball& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= r * r;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxesOverlap(a.box, b.box);
    if (a.kind == K::Sphere && b.kind == K::Sphere) return SpheresOverlap(a.ball, b.ball);
    // One box and one sphere remain here, and overlap is symmetric, so the arguments can be
    // swapped.
    return a.kind == K::Sphere ? SphereBoxOverlap(a.ball, b.box) : SphereBoxOverlap(b.ball, a.box);
}

}  // namespace sf
