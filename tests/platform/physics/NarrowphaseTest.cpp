// Exact overlap of single volumes, and the world volume a collider takes
// from its object's transform.
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Random.h"
#include "platform/physics/Narrowphase.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace sf {
namespace {

// Takes half extents, not full sizes, and angles in degrees; left out, the angles mean an unturned
// box.
WorldShape Box(Vec3 c, Vec3 half, Vec3 euler = {}) {
    return WorldShape::Of(OrientedBox::Make(c, half, Quat::Euler(euler)));
}
WorldShape Sphere(Vec3 c, float r) {
    return WorldShape::Of(Ball{c, r});
}

struct OverlapCase {
    const char* name;
    WorldShape a, b;
    bool overlap;
};
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Each case runs both ways round, because the answer must not depend on which shape is passed
// first, also when a box meets a sphere.
TEST_P(OverlapTest, MatchesTheGeometryEitherWayRound) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
}

// The square root of 2: how far a box with half extents of 1 reaches along X once turned 45
// degrees about Y or Z.
constexpr float kDiag = 1.41421356f;

// Touching counts as overlap: half extents of 1 and 1 meet at a distance of 2. Several cases
// overlap in bounds but not in shape. The sphere off the corner is 0.707 from the box edge with a
// radius of 0.6, though its bounds start at x = 0.9, inside the box's 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"boxes touching faces", Box({}, {1, 1, 1}), Box({2, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"boxes a hair apart", Box({}, {1, 1, 1}), Box({2.001f, 0, 0}, {1, 1, 1}),
                    false},
        OverlapCase{"inside a turned box's bounds, outside the box", Box({}, {1, 1, 1}, {0, 45, 0}),
                    Box({1.3f, 0, 1.3f}, {0.2f, 0.2f, 0.2f}), false},
        OverlapCase{"a turned box's corner reaching out", Box({}, {1, 1, 1}, {0, 45, 0}),
                    Box({1.8f, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        // Only the cross product of a vertical and a depth edge separates these.
        OverlapCase{"edges crossing apart", Box({}, {1, 1, 1}, {0, 45, 0}),
                    Box({2 * kDiag + 0.01f, 0, 0}, {1, 1, 1}, {0, 0, 45}), false},
        OverlapCase{"edges crossing through", Box({}, {1, 1, 1}, {0, 45, 0}),
                    Box({2 * kDiag - 0.05f, 0, 0}, {1, 1, 1}, {0, 0, 45}), true},
        // The plank tilts down towards -X.
        OverlapCase{"tilted plank's low end in a box",
                    Box({0, 1.2f, 0}, {2, 0.1f, 0.5f}, {0, 0, 30}),
                    Box({-1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        OverlapCase{"tilted plank's high end over a box",
                    Box({0, 1.2f, 0}, {2, 0.1f, 0.5f}, {0, 0, 30}),
                    Box({1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
        OverlapCase{"sphere off a box corner", Box({}, {1, 1, 1}), Sphere({1.5f, 1.5f, 0}, 0.6f),
                    false},
        OverlapCase{"sphere touching a face", Box({}, {1, 1, 1}), Sphere({1.5f, 0, 0}, 0.5f), true},
        OverlapCase{"sphere inside a box", Box({}, {3, 3, 3}), Sphere({0.5f, 0, 0}, 0.5f), true},
        OverlapCase{"sphere at a turned box's face", Box({}, {1, 1, 1}, {0, 45, 0}),
                    Sphere({1.1f, 0, 1.1f}, 0.6f), true},
        OverlapCase{"spheres touching", Sphere({}, 1), Sphere({0, 2, 0}, 1), true},
        OverlapCase{"spheres apart", Sphere({}, 1), Sphere({0, 2.01f, 0}, 1), false}),
    [](const auto& info) { return CaseName(info.param.name); });

// The broadphase only ever sees bounds, so every overlap must show in them.
TEST(WorldShapeBounds, HoldEveryOverlappingPair) {
    for (uint64_t seed : {11u, 12u, 13u}) {
        RandomStream rng(seed);
        // About three in ten shapes are spheres, the rest boxes turned about all three axes. Every
        // draw comes from the seeded stream, so a reported seed and sample number lead back to the
        // same pair.
        auto random = [&]() {
            Vec3 c{rng.Range(-2.0f, 2.0f), rng.Range(-2.0f, 2.0f), rng.Range(-2.0f, 2.0f)};
            if (rng.Value() < 0.3f) return Sphere(c, rng.Range(0.1f, 1.5f));
            Vec3 e{rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f)};
            return Box(c, {rng.Range(0.1f, 1.5f), rng.Range(0.1f, 1.5f), rng.Range(0.1f, 1.5f)}, e);
        };
        int overlaps = 0;
        for (int i = 0; i < 2000; ++i) {
            WorldShape a = random(), b = random();
            // Only overlapping shapes say anything here. Bounds that meet around shapes that do
            // not are allowed, since bounds may be larger than the shape.
            if (!ShapesOverlap(a, b)) continue;
            ++overlaps;
            ASSERT_TRUE(a.Bounds().Overlaps(b.Bounds())) << "seed " << seed << " sample " << i;
        }
        // Keeps the loop from passing with hardly anything checked: more than 100 of the 2000
        // samples must really overlap.
        EXPECT_GT(overlaps, 100);
    }
}

// Position, turn and uneven scale all sit on the parent, so the child's colliders can only get
// them through the hierarchy.
TEST_F(PhysicsTest, ColliderVolumesFollowTheHierarchy) {
    SceneObject* parent = scene().CreateObject("P");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quat::Euler(0, 90, 0));  // local +X turns to world -Z
    parent->SetLocalScale({2, 1, 1});
    // The child keeps its default local transform, so it stands exactly where the parent does.
    SceneObject* child = scene().CreateObject("C", parent);
    auto* box = child->AddComponent<BoxCollider>();
    box->center = {1, 0, 0};
    box->size = {1, 1, 1};
    auto* ball = child->AddComponent<SphereCollider>();
    ball->radius = 0.5f;

    const Aabb b = box->WorldVolume().Bounds();
    // The local center (1, 0, 0) is scaled to 2 and turned to -Z, giving (10, 0, -2). The box is
    // now 2 long on Z and 1 wide on X, hence z from -3 to -1 and x from 9.5 to 10.5.
    EXPECT_TRUE(Vec3::Approx(b.min, {9.5f, -0.5f, -3})) << b.min.x << " " << b.min.z;
    EXPECT_TRUE(Vec3::Approx(b.max, {10.5f, 0.5f, -1}));
    const WorldShape s = ball->WorldVolume();
    EXPECT_TRUE(Vec3::Approx(s.ball.center, {10, 0, 0}));
    // A ball stays round under uneven scale: 0.5 times the largest axis, 2, gives 1.
    EXPECT_FLOAT_EQ(s.ball.radius, 1.0f);  // the largest scale axis
}

}  // namespace
}  // namespace sf
