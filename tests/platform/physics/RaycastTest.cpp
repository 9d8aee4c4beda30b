// Ray casts against the scene's colliders: nearest hit, layer masks,
// triggers, and volumes the ray starts in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/platform/physics/PhysicsTestSupport.h"

namespace sf {
namespace {

// Each table row describes one ray. A shared fixture rebuilds the same five volumes for every row,
// casts the ray and checks hit or miss first, then name, distance and point. The expected
// distances follow from the volumes' positions and sizes, so moving or resizing one means
// recomputing its rows. A separate test stacks its own boxes and switches them off.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RayCase {
    const char* name;
    Vec3 origin, dir;
    float maxDistance;
    uint32_t mask;
    TriggerQuery triggers;
    const char* hit;  // "" for none
    float distance;
};
// gtest finds this by argument-dependent lookup and prints the case's name on failure instead of
// the struct's raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Put(BoxObject("Floor", {0, -0.5f, 0}, {50, 1, 50}, false, false), 0);
        Put(BoxObject("Shelf", {3, 1, 0}, {1, 2, 1}, false, false), 8);
        Put(BoxObject("Zone", {-3, 1, 0}, {2, 2, 2}, true, false), 2);
        Put(BallObject("Ball", {0, 1, 5}, 0.5f, false, false), 3);
        // Turned 45 degrees, the 2 by 2 footprint points a vertical edge towards -Z, half a
        // diagonal (1.414) from the centre. The ray from z = -5 meets it at 3.586, where an
        // unturned face would give 4.
        Put(BoxObject("Turned", {10, 1, 0}, {2, 2, 2}, false, false), 3)
            ->SetRotation(Quat::Euler(0, 45, 0));
    }
    static SceneObject* Put(SceneObject* o, int layer) {
        o->SetLayer(layer);
        return o;
    }
};

TEST_P(RaycastTest, FindsTheNearestVolumeOnTheMaskedLayers) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = physics().Raycast(c.origin, c.dir, c.maxDistance, c.mask, &hit, c.triggers);
    // A wrong hit-or-miss answer ends the test here, so hit is read below only after a cast that
    // succeeded.
    ASSERT_EQ(found, std::string(c.hit) != "") << c.name;
    if (!found) return;
    EXPECT_EQ(hit.gameObject()->name(), c.hit) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // dir may have any length, but distance is in world units: {0, -5, 0} with 8 gives y = 10 - 8
    // = 2, not 10 - 40.
    EXPECT_TRUE(Vec3::Approx(hit.point, c.origin + c.dir.Normalized() * c.distance)) << c.name;
}

const uint32_t kAll = kAllLayers;
const auto kWithTriggers = TriggerQuery::Include;

INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{
            "down onto the shelf", {3, 10, 0}, {0, -1, 0}, kInf, kAll, kWithTriggers, "Shelf", 8},
        RayCase{"mask skips the shelf",
                {3, 10, 0},
                {0, -1, 0},
                kInf,
                ~LayerBit(8),
                kWithTriggers,
                "Floor",
                10},
        RayCase{"only the shelf's layer",
                {-3, 10, 0},
                {0, -1, 0},
                kInf,
                LayerBit(8),
                kWithTriggers,
                "",
                0},
        RayCase{"triggers count by default",
                {-3, 10, 0},
                {0, -1, 0},
                kInf,
                kAll,
                kWithTriggers,
                "Zone",
                8},
        RayCase{"triggers ignored on request",
                {-3, 10, 0},
                {0, -1, 0},
                kInf,
                kAll,
                TriggerQuery::Ignore,
                "Floor",
                10},
        RayCase{"too short", {3, 10, 0}, {0, -1, 0}, 7.9f, kAll, kWithTriggers, "", 0},
        RayCase{
            "any length of direction", {3, 10, 0}, {0, -5, 0}, 8, kAll, kWithTriggers, "Shelf", 8},
        RayCase{"starting inside passes out",
                {0, -0.5f, 0},
                {0, -1, 0},
                kInf,
                kAll,
                kWithTriggers,
                "",
                0},
        RayCase{"from a surface inwards",
                {3, 2, 0},
                {0, -1, 0},
                kInf,
                ~LayerBit(0),
                kWithTriggers,
                "Shelf",
                0},
        RayCase{"sideways into a sphere",
                {0, 1, 0},
                {0, 0, 1},
                kInf,
                kAll,
                kWithTriggers,
                "Ball",
                4.5f},
        RayCase{"into a turned box's edge",
                {10, 1, -5},
                {0, 0, 1},
                kInf,
                kAll,
                kWithTriggers,
                "Turned",
                5 - 1.41421356f},
        RayCase{"no layers", {3, 10, 0}, {0, -1, 0}, kInf, 0, kWithTriggers, "", 0},
        RayCase{"zero direction", {3, 10, 0}, {0, 0, 0}, kInf, kAll, kWithTriggers, "", 0}),
    [](const auto& info) { return CaseName(info.param.name); });

// Runs on the plain fixture, without the five volumes above. The tops lie at 0 (floor), 1 (crate)
// and 2 (lid); with the lid's collider disabled, the ray must pass through it to the crate.
TEST_F(PhysicsTest, RaySkipsSwitchedOffVolumesAndReportsTheSurface) {
    BoxObject("Floor", {0, -0.5f, 0}, {50, 1, 50}, false, false);
    SceneObject* crate = BoxObject("Crate", {0, 0.5f, 0}, {1, 1, 1}, false, false);
    SceneObject* lid = BoxObject("Lid", {0, 1.5f, 0}, {1, 1, 1}, false, false);
    lid->GetComponent<Collider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 5, 0}, Vec3::Down(), kInf, kAllLayers, &hit));
    EXPECT_EQ(hit.gameObject(), crate);
    EXPECT_TRUE(Vec3::Approx(hit.normal, Vec3::Up()));
    // No step runs before the next cast, so the switch has to show in queries at once.
    crate->SetActive(false);
    ASSERT_TRUE(physics().Raycast({0, 5, 0}, Vec3::Down(), kInf, kAllLayers, &hit));
    EXPECT_EQ(hit.gameObject()->name(), "Floor");
    EXPECT_FLOAT_EQ(hit.distance, 5);
}

}  // namespace
}  // namespace sf
