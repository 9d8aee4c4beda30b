// The shadow pass's coarse stand-ins: far fewer triangles, the same size
// and place, nothing degenerate, and no stand-in where there is little to
// save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/gl/CasterMesh.h"

namespace sf::gl {
namespace {

struct Extent {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
Extent ExtentOf(const std::vector<MeshVertex>& triangles) {
    Extent e;
    for (const MeshVertex& v : triangles) {
        e.lo = {std::min(e.lo.x, v.position.x), std::min(e.lo.y, v.position.y),
                std::min(e.lo.z, v.position.z)};
        e.hi = {std::max(e.hi.x, v.position.x), std::max(e.hi.y, v.position.y),
                std::max(e.hi.z, v.position.z)};
    }
    return e;
}

// A board 2 × 0.1 × 1 m whose top is cut into n × n squares, as a modelled
// shelf's is: many triangles, one flat shadow.
std::vector<MeshVertex> TessellatedBoard(int n) {
    std::vector<MeshVertex> out;
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        for (Vec3 p : {a, b, c, a, c, d}) out.push_back({p, Vec3::Up()});
    };
    const float w = 2.0f / static_cast<float>(n), h = 1.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float x = -1 + w * static_cast<float>(i), z = -0.5f + h * static_cast<float>(j);
            quad({x, 0.1f, z}, {x + w, 0.1f, z}, {x + w, 0.1f, z + h}, {x, 0.1f, z + h});
        }
    quad({-1, 0, -0.5f}, {1, 0, -0.5f}, {1, 0, 0.5f}, {-1, 0, 0.5f});  // underside
    return out;
}

// A ball 1 m across cut into `n` bands and 2n slices, as a modelled head is.
std::vector<MeshVertex> FineBall(int n) {
    const float pi = 3.14159265f;
    auto at = [&](int band, int slice) {
        const float up = pi * static_cast<float>(band) / static_cast<float>(n);
        const float around = pi * static_cast<float>(slice) / static_cast<float>(n);
        return Vec3{std::sin(up) * std::cos(around), std::cos(up),
                    std::sin(up) * std::sin(around)} *
               0.5f;
    };
    std::vector<MeshVertex> out;
    for (int b = 0; b < n; ++b)
        for (int s = 0; s < 2 * n; ++s)
            for (Vec3 p : {at(b, s), at(b + 1, s), at(b + 1, s + 1), at(b, s), at(b + 1, s + 1),
                           at(b, s + 1)})
                out.push_back({p, p});
    return out;
}

// Whether a point on the floor lies under one of the triangles, seen from
// straight above.
bool Covers(const std::vector<MeshVertex>& triangles, float x, float z) {
    auto side = [&](Vec3 a, Vec3 b) { return (b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z); };
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vec3 a = triangles[t].position, b = triangles[t + 1].position,
                   c = triangles[t + 2].position;
        const float u = side(a, b), v = side(b, c), w = side(c, a);
        if ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0)) return true;
    }
    return false;
}

TEST(CasterMeshTest, FineModelGetsAFewTrianglesOfTheSameSizeAndPlace) {
    for (const std::vector<MeshVertex>& fine : {TessellatedBoard(24), FineBall(24)}) {
        const std::vector<MeshVertex> coarse = CasterTriangles(fine, kCasterCells);
        ASSERT_FALSE(coarse.empty()) << fine.size() << " triangle corners got no stand-in";
        EXPECT_EQ(coarse.size() % 3, 0u);
        EXPECT_LT(coarse.size(), fine.size() / 2);
        const Extent a = ExtentOf(fine), b = ExtentOf(coarse);
        const Vec3 size = a.hi - a.lo;
        // Corners move at most a cell inward, never outward.
        for (int axis = 0; axis < 3; ++axis) {
            const float s = (&size.x)[axis], cell = s / kCasterCells;
            EXPECT_GE((&b.lo.x)[axis], (&a.lo.x)[axis] - 1e-5f);
            EXPECT_LE((&b.hi.x)[axis], (&a.hi.x)[axis] + 1e-5f);
            EXPECT_LE((&b.lo.x)[axis] - (&a.lo.x)[axis], cell);
            EXPECT_LE((&a.hi.x)[axis] - (&b.hi.x)[axis], cell);
        }
    }
}

TEST(CasterMeshTest, BoardKeepsItsShadowAndNoTriangleCollapses) {
    const std::vector<MeshVertex> coarse = CasterTriangles(TessellatedBoard(24), kCasterCells);
    ASSERT_FALSE(coarse.empty());
    // The board covers x in [-1, 1], z in [-0.5, 0.5]: all of it, no more.
    for (float x = -1.2f; x <= 1.2f; x += 0.05f)
        for (float z = -0.7f; z <= 0.7f; z += 0.05f) {
            const bool inside = std::abs(x) < 0.98f && std::abs(z) < 0.48f;
            const bool outside = std::abs(x) > 1.02f || std::abs(z) > 0.52f;
            if (inside || outside) {
                EXPECT_EQ(Covers(coarse, x, z), inside) << "at " << x << "," << z;
            }
        }
    for (size_t t = 0; t + 2 < coarse.size(); t += 3) {
        const Vec3 a = coarse[t].position, b = coarse[t + 1].position, c = coarse[t + 2].position;
        EXPECT_GT(Vec3::Cross(b - a, c - a).Length(), 1e-6f) << "triangle " << t / 3;
    }
}

TEST(CasterMeshTest, NoStandInWhereThereIsLittleToSave) {
    // A box's corners already sit in cells of their own.
    EXPECT_TRUE(CasterTriangles(ShapeTriangles(MeshShape::Box), kCasterCells).empty());
    EXPECT_TRUE(CasterTriangles({}, kCasterCells).empty());
    const std::vector<MeshVertex> one = {
        {{0, 0, 0}, Vec3::Up()}, {{1, 0, 0}, Vec3::Up()}, {{0, 0, 1}, Vec3::Up()}};
    EXPECT_TRUE(CasterTriangles(one, kCasterCells).empty());
}

}  // namespace
}  // namespace sf::gl
