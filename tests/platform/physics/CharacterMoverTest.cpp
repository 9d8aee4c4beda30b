// The character mover on a small course of walls, steps and barriers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/physics/CharacterMover.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace sf {
namespace {

// Loads the course anew for each test and keeps the player and its mover at hand. The base SetUp
// runs first, so the physics types are registered before the scene is read.
class MoverTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // LoadNow returns an error text, empty on success. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so no test runs on a half-loaded course.
        ASSERT_EQ(engine.Scenes().LoadNow(PhysicsFixture("mover_course.json")), "");
        player = scene().FindObject("Player");
        mover = player->GetComponent<CharacterMover>();
        ASSERT_NE(mover, nullptr);
    }
    // Places the player, then calls Move directly without ticking the engine. Only the last call's
    // flags come back, so a touch earlier on the way does not show; zero frames give 0.
    uint32_t MoveFrom(Vec3 start, Vec3 perFrame, int frames) {
        player->SetPosition(start);
        uint32_t flags = 0;
        for (int i = 0; i < frames; ++i) flags = mover->Move(perFrame);
        return flags;
    }
    SceneObject* player = nullptr;
    CharacterMover* mover = nullptr;
};

constexpr uint32_t kSides = CharacterMover::kCollidedSides;
constexpr uint32_t kBelow = CharacterMover::kCollidedBelow;

// One walk over the course: perFrame is the offset of a single Move call, end is the position
// after all of them, and lastFlags must match exactly, not just contain the listed bits.
struct MoveCase {
    const char* name;
    Vec3 start, perFrame;
    int frames;
    Vec3 end;
    uint32_t lastFlags;
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// MoverTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MoverCourseTest : public MoverTest, public ::testing::WithParamInterface<MoveCase> {};

// Unhindered, 40 moves of 0.1 would reach x = 4; the wall ends them at 1.9 - 0.5 = 1.4, while a
// diagonal walk still gets its full z = 4. At the turned wall each blocked move gives half its
// length to X and half to Z, so x + z still comes to 17 + 6 = 23, as in 21.0757 + 1.9243.
TEST_P(MoverCourseTest, EndsWhereTheWallsLetIt) {
    const MoveCase& c = GetParam();
    const uint32_t flags = MoveFrom(c.start, c.perFrame, c.frames);
    const Vec3 at = player->position();
    // The tolerance leaves room for rounding that builds up over as many as 60 small moves.
    EXPECT_TRUE(Vec3::Approx(at, c.end, 1e-3f))
        << c.name << ": at " << at.x << ", " << at.y << ", " << at.z;
    EXPECT_EQ(flags, c.lastFlags) << c.name;
}

// The wall's face is at x = 1.9; the mover's radius is 0.5. The player
// carries a solid box of its own and a solid child ("Carry"): were they
// counted, every case would be pushed off course.
INSTANTIATE_TEST_SUITE_P(
    Course, MoverCourseTest,
    ::testing::Values(
        MoveCase{"straight into a wall stops at it",
                 {0, 0, 0},
                 {0.1f, 0, 0},
                 40,
                 {1.4f, 0, 0},
                 kSides | kBelow},
        MoveCase{"at an angle slides along it",
                 {0, 0, 0},
                 {0.1f, 0, 0.1f},
                 40,
                 {1.4f, 0, 4},
                 kSides | kBelow},
        MoveCase{"one huge move does not tunnel",
                 {0, 0, 0},
                 {100, 0, 0},
                 1,
                 {1.4f, 0, 0},
                 kSides | kBelow},
        MoveCase{"nor through a foil-thin wall",
                 {0, 0, 0},
                 {-100, 0, 0},
                 1,
                 {-1.4995f, 0, 0},
                 kSides | kBelow},
        MoveCase{"past the wall's end", {0, 0, 6}, {0.1f, 0, 0}, 40, {4, 0, 6}, kBelow},
        // Wall turned 45 degrees: the move along X splits into half a push
        // into the wall (stopped) and half a slide along it.
        MoveCase{"a turned wall deflects",
                 {17, 0, 0},
                 {0.1f, 0, 0},
                 60,
                 {21.0757f, 0, 1.9243f},
                 kSides | kBelow},
        MoveCase{"triggers never block", {-7, 0, 0}, {-0.1f, 0, 0}, 60, {-13, 0, 0}, kBelow},
        MoveCase{"steps onto a low box", {0, 0, -7}, {0, 0, -0.1f}, 30, {0, 0.2f, -10}, kBelow},
        MoveCase{"a box above the step height blocks",
                 {0, 0, -17},
                 {0, 0, -0.1f},
                 30,
                 {0, 0, -18.5f},
                 kSides | kBelow},
        MoveCase{"a downward tilt keeps it on the ground",
                 {0, 0, 5},
                 {0, -0.1f, 0.05f},
                 10,
                 {0, 0, 5.5f},
                 kBelow}),
    [](const auto& info) { return CaseName(info.param.name); });

// The player wants to reach 7 + 20 * 0.2 = 11 but stops at 9.4. With a radius of 0.5, the stops at
// 9.4 and 10.6 put the barrier's faces at 9.9 and 10.1.
TEST_F(MoverTest, BarrierBlocksOnlyWhileActive) {
    SceneObject* barrier = scene().FindObject("Barrier");
    MoveFrom({0, 0, 7}, {0, 0, 0.2f}, 20);
    EXPECT_NEAR(player->position().z, 9.4f, 1e-3f);
    // No tick comes between the switch and the next Move, so the change has to count at once, here
    // and when the barrier is turned back on.
    barrier->SetActive(false);
    mover->Move({0, 0, 4});
    EXPECT_NEAR(player->position().z, 13.4f, 1e-3f);
    barrier->SetActive(true);
    mover->Move({0, 0, -8});  // back towards it from the other side
    EXPECT_NEAR(player->position().z, 10.6f, 1e-3f);
}

// Both falls ask for 10 * 0.5 = 5 m down from y = 2. Over the deck the fall ends at 0; at x = 60
// nothing is underneath, so it runs the full way to -3.
TEST_F(MoverTest, WithoutTheGroundPlaneItFallsUntilABoxHoldsIt) {
    mover->useGroundPlane = false;
    MoveFrom({40, 2, 0}, {0, -0.5f, 0}, 10);
    EXPECT_NEAR(player->position().y, 0, 1e-4f);  // on the deck's top
    EXPECT_TRUE(mover->isGrounded());
    MoveFrom({60, 2, 0}, {0, -0.5f, 0}, 10);
    EXPECT_NEAR(player->position().y, -3, 1e-4f);
    EXPECT_FALSE(mover->isGrounded());
}

TEST_F(MoverTest, DisabledOrGivenNonsenseItStaysPut) {
    player->SetPosition({0, 0, 0});
    mover->SetEnabled(false);
    // A disabled mover reports no contact at all, not even the ground below it.
    EXPECT_EQ(mover->Move({1, 0, 0}), 0u);
    EXPECT_EQ(player->position(), Vec3::Zero());
    mover->SetEnabled(true);
    // The position check afterwards also catches a NaN that slipped through, since NaN equals
    // nothing.
    mover->Move({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    mover->Move({std::numeric_limits<float>::infinity(), 0, 0});
    EXPECT_EQ(player->position(), Vec3::Zero());
    // Only a finite result is asked for; where the player ends up is left open.
    mover->Move({1e30f, 0, 0});  // absurd but finite: moves, in bounded work
    EXPECT_TRUE(std::isfinite(player->position().x));
}

}  // namespace
}  // namespace sf
