// Painter's order from world bounds: the item on the camera's side of a
// separating plane is drawn later; ground items come first; cycles and
// interpenetration still give every item exactly once.
#include "app/desktop/DepthOrder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace sf::desktop_test {
namespace {

WorldItem Box(Vec3 min, Vec3 max, const ViewProjection& view, bool ground = false) {
    WorldItem item;
    item.boundsMin = min;
    item.boundsMax = max;
    item.depth = view.Depth((min + max) * 0.5f);
    item.ground = ground;
    item.screen = {0, 0, 100, 100};  // all overlap on screen
    return item;
}

ViewProjection Looking(Vec3 euler, Vec3 eye, bool orthographic) {
    ViewProjection::Lens lens;
    lens.orthographic = orthographic;
    return ViewProjection(eye, Quat::Euler(euler), lens, {540, 960});
}

using R = DepthOrder::Relation;

struct CompareCase {
    const char* name;
    Vec3 euler, eye;
    bool orthographic;
    Vec3 aMin, aMax, bMin, bMax;
    R expected;
};
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }


class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, SeparatingPlaneDecides) {
    const CompareCase& c = GetParam();
    const ViewProjection view = Looking(c.euler, c.eye, c.orthographic);
    const WorldItem a = Box(c.aMin, c.aMax, view), b = Box(c.bMin, c.bMax, view);
    EXPECT_EQ(DepthOrder::Compare(a, b, view), c.expected);
    const R mirrored = c.expected == R::FirstBehind ? R::SecondBehind
                       : c.expected == R::SecondBehind ? R::FirstBehind
                                                       : R::Unknown;
    EXPECT_EQ(DepthOrder::Compare(b, a, view), mirrored) << "the answer must not depend on argument order";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompareTest,
    ::testing::Values(
        // Tilted top-down view looking +z: the nearer box (smaller z) is in front.
        CompareCase{"NearerAlongTheView", {45, 0, 0}, {0, 10, -10}, true, {0, 0, 0}, {1, 1, 1}, {0, 0, 3}, {1, 1, 4},
                    R::SecondBehind},
        // Resting on top, seen from above: the upper box is in front.
        CompareCase{"StackedSeenFromAbove", {45, 0, 0}, {0, 10, -10}, true, {0, 1, 0}, {1, 2, 1}, {0, 0, 0}, {1, 1, 1},
                    R::SecondBehind},
        // Sinking a little into each other still counts as resting.
        CompareCase{"TouchingWithinTolerance", {45, 0, 0}, {0, 10, -10}, true, {0, 0.99f, 0}, {1, 2, 1}, {0, 0, 0},
                    {1, 1, 1}, R::SecondBehind},
        CompareCase{"Interpenetrating", {45, 0, 0}, {0, 10, -10}, true, {0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {3, 3, 3},
                    R::Unknown},
        // Side by side across the view, orthographic: no ray crosses both.
        CompareCase{"SideBySideOrthographic", {45, 0, 0}, {0, 10, -10}, true, {4, 0, 0}, {6, 1, 1}, {7, 0, 0},
                    {9, 1, 1}, R::Unknown},
        // The same pair in perspective from x = 0: the one nearer the eye's side is in front.
        CompareCase{"SideBySidePerspective", {45, 0, 0}, {0, 10, -10}, false, {4, 0, 0}, {6, 1, 1}, {7, 0, 0},
                    {9, 1, 1}, R::SecondBehind}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DepthOrderSort, GroundFirstThenBackToFront) {
    const ViewProjection view = Looking({45, 0, 0}, {0, 10, -10}, true);
    const std::vector<WorldItem> items{
        Box({0, 0, 0}, {1, 1, 1}, view),                    // 0 near crate
        Box({-10, -0.2f, -10}, {10, 0, 10}, view, true),    // 1 floor
        Box({0, 0, 5}, {1, 1, 6}, view),                    // 2 far crate
        Box({-1, 0, -1}, {1, 0.01f, 1}, view, true),        // 3 rug on the floor
    };
    EXPECT_EQ(DepthOrder::Sort(items, view), (std::vector<size_t>{1, 3, 2, 0}));
}

TEST(DepthOrderSort, CycleStillDrawsEveryItemOnce) {
    // Looking down and to the right: a in front of b (along z), b in front of
    // c (along x), c in front of a (above it): no order satisfies all three.
    const ViewProjection view = Looking({45, 45, 0}, {-10, 10, -10}, true);
    const std::vector<WorldItem> items{Box({0, 0, 0}, {1, 1, 1}, view), Box({0, 0, 2}, {1, 4, 3}, view),
                                       Box({2, 3, 2}, {3, 4, 3}, view)};
    ASSERT_EQ(DepthOrder::Compare(items[0], items[1], view), R::SecondBehind);
    ASSERT_EQ(DepthOrder::Compare(items[1], items[2], view), R::SecondBehind);
    ASSERT_EQ(DepthOrder::Compare(items[2], items[0], view), R::SecondBehind);
    std::vector<size_t> order = DepthOrder::Sort(items, view);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace sf::desktop_test
