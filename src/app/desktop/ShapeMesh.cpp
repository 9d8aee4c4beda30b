/*
 * Builds a box, a cylinder and a sphere as lists of flat polygons, each one unit across and
 * centred on the origin, plus a flat disc and the normal of a polygon. The three solids are made
 * at the first UnitShapeFaces call and shared by reference afterwards.
 */
#include "app/desktop/ShapeMesh.h"

#include <cmath>

namespace sf {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCylinderSides = 20;
constexpr int kSphereSlices = 16;
constexpr int kSphereStacks = 10;

std::vector<Polygon3> Box() {
    const float h = 0.5f;
    auto p = [h](float x, float y, float z) { return Vec3{x * h, y * h, z * h}; };
    // Corner order matters: it gives PolygonNormal the outward direction noted beside each face.
    // Reversing a face's corners would flip its normal.
    return {
        {p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1)},  // -z
        {p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)},      // +z
        {p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1)},  // -x
        {p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1)},      // +x
        {p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)},  // -y
        {p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1)},      // +y
    };
}

// With i equal to sides the angle is a full turn, back at point 0 apart from rounding, so the
// cylinder's last side face closes without a special case.
Vec3 Ring(int i, int sides, float y) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    return {0.5f * std::cos(a), y, 0.5f * std::sin(a)};
}

std::vector<Polygon3> Cylinder() {
    std::vector<Polygon3> faces;
    Polygon3 top, bottom;
    for (int i = 0; i < kCylinderSides; ++i) {
        faces.push_back({Ring(i, kCylinderSides, -0.5f), Ring(i + 1, kCylinderSides, -0.5f),
                         Ring(i + 1, kCylinderSides, 0.5f), Ring(i, kCylinderSides, 0.5f)});
        top.push_back(Ring(i, kCylinderSides, 0.5f));
        bottom.push_back(Ring(i, kCylinderSides, -0.5f));
    }
    faces.push_back(top);
    faces.push_back(bottom);
    return faces;
}

Vec3 OnSphere(int slice, int stack) {
    // Stack 0 is the pole at y -0.5, stack 5 the equator and stack 10 the pole at y 0.5, in steps
    // of 18 degrees; slices are 22.5 degrees apart.
    const float lat = -kPi / 2 + kPi * static_cast<float>(stack) / kSphereStacks;
    const float lon = 2 * kPi * static_cast<float>(slice) / kSphereSlices;
    return {0.5f * std::cos(lat) * std::cos(lon), 0.5f * std::sin(lat), 0.5f * std::cos(lat) * std::sin(lon)};
}

std::vector<Polygon3> Sphere() {
    std::vector<Polygon3> faces;
    for (int st = 0; st < kSphereStacks; ++st) {
        for (int sl = 0; sl < kSphereSlices; ++sl) {
            // In the first and last stack two corners would fall on the same pole, so one is left
            // out.
            Polygon3 f;
            f.push_back(OnSphere(sl, st));
            if (st > 0) f.push_back(OnSphere(sl + 1, st));  // the poles make triangles
            f.push_back(OnSphere(sl + 1, st + 1));
            if (st + 1 < kSphereStacks) f.push_back(OnSphere(sl, st + 1));
            faces.push_back(f);
        }
    }
    return faces;
}

}  // namespace

// The reference stays valid for the rest of the program. A value outside the enumeration gets the
// box.
const std::vector<Polygon3>& UnitShapeFaces(MeshShape shape) {
    static const std::vector<Polygon3> box = Box();
    static const std::vector<Polygon3> cylinder = Cylinder();
    static const std::vector<Polygon3> sphere = Sphere();
    switch (shape) {
        case MeshShape::Cylinder: return cylinder;
        case MeshShape::Sphere: return sphere;
        case MeshShape::Box: break;
    }
    return box;
}

// The disc lies in the z = 0 plane with PolygonNormal pointing to +z. Fewer than three sides
// enclose no area, and zero or less gives an empty polygon.
Polygon3 UnitDisc(int sides) {
    Polygon3 disc;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        disc.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), 0});
    }
    return disc;
}

// Newell's method: summing over all edges tolerates repeated or collinear corners, which a cross
// product of two chosen edges does not. The square (0,0), (1,0), (1,1), (0,1) at z = 0 sums to (0,
// 0, 2), which normalizes to +z.
Vec3 PolygonNormal(const Polygon3& poly) {
    Vec3 n;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec3& a = poly[i];
        const Vec3& b = poly[(i + 1) % poly.size()];
        n += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    return n.Normalized();
}

}  // namespace sf
