// The stick walker in process, through the real frame loop and the real
// PlayerController: the player heads where the walker aims, whatever the
// camera's yaw (a walker that forgot the yaw would still get there in a
// curve, so the heading itself is checked).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/headless/StickWalker.h"
#include "app/headless/WalkGoal.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiPress.h"
#include "shell/Game.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

// Steers a player by its stick and checks that it gets where it is sent. The walking tests load a
// scene in process and repeat one pair of calls: StickWalker::Step sets the input, then
// Engine::Tick plays a frame with it, so Step comes first. One group checks the heading and the
// release of the stick, another the arrival at targets covered by solids, where trigger callbacks
// must confirm what the walker says.
constexpr float kDegrees = 57.29578f;

// The parameter is the camera's yaw in degrees. Each yaw gets a fresh Game, so no position or
// pointer state carries over.
class StickWalkerTest : public ::testing::TestWithParam<float> {
protected:
    // LoadNow returns an error text, empty on success. The tick must come before a walker is made,
    // so that the components have started.
    void Load() {
        ASSERT_EQ(engine().Scenes().LoadNow(test::FixturePath("walk.json")), "");
        engine().Tick();  // every Start
    }
    Engine& engine() { return game.engine(); }
    Scene& scene() { return engine().ActiveScene(); }
    SceneObject* Find(const char* path) { return UiPress::FindByPath(scene(), path); }
    double Now() { return game.world().time.unscaledTime; }

    Game game{test::TestGameOptions()};
};

TEST_P(StickWalkerTest, HeadsStraightForTheTargetWhateverTheCameraYaw) {
    Load();
    Find("Main Camera")->SetRotation(Quat::Euler(45, GetParam(), 0));
    SceneObject* player = StickWalker::FindPlayer(scene());
    ASSERT_NE(player, nullptr);
    SceneObject* corner = Find("Pads/Corner");
    StickWalker walker(*player, *StickWalker::StickOf(*player), *corner, 10);

    // Press, first drag, and the controller's 0.1 s turn towards the stick.
    for (int frame = 0; frame < 30; ++frame) {
        // The walker must still be walking through all 60 frames of both loops, so the corner has
        // to lie over a second's walk away.
        ASSERT_EQ(walker.Step(scene(), Now()), StickWalker::Status::Walking);
        engine().Tick();
    }
    const Vec3 from = player->position();
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(walker.Step(scene(), Now()), StickWalker::Status::Walking);
        engine().Tick();
    }
    const Vec3 moved = player->position() - from;
    const Vec3 wanted = corner->position() - from;
    // The remainder wraps the difference to at most half a turn either way. Headings of 179 and
    // -179 degrees differ by 358, which becomes -2, and fabs makes that 2.
    const float angle = std::fabs(std::remainder(std::atan2(moved.x, moved.z) - std::atan2(wanted.x, wanted.z),
                                                 2 * 3.14159265f)) *
                        kDegrees;
    EXPECT_LT(angle, 2.0f) << "moved " << moved.x << ", " << moved.z;
    // Thirty frames cover about 2.5 units, so the bound of 2 catches a player that faces the right
    // way but hardly moves.
    EXPECT_GT(std::sqrt(moved.x * moved.x + moved.z * moved.z), 2.0f) << "half a second at 5 units a second";

    StickWalker::Status status = StickWalker::Status::Walking;
    for (int frame = 0; frame < 600 && status == StickWalker::Status::Walking; ++frame) {
        status = walker.Step(scene(), Now());
        engine().Tick();
    }
    EXPECT_EQ(status, StickWalker::Status::Arrived);
    EXPECT_TRUE(StickWalker::Arrived(*player, *corner));
    // Another frame is played so that the release has gone through before the pointer is read.
    engine().Tick();
    EXPECT_FALSE(game.world().input().PointerHeld(0)) << "let go on arrival";
}

INSTANTIATE_TEST_SUITE_P(Yaws, StickWalkerTest, ::testing::Values(0.0f, 30.0f, 120.0f, -90.0f),
                         [](const auto& info) {
                             // Test names may not hold a minus sign, so -90 becomes Minus90.
                             const int yaw = static_cast<int>(info.param);
                             return (yaw < 0 ? "Minus" : "") + std::to_string(std::abs(yaw));
                         });

TEST(StickWalkerArrival, InsideATriggerZoneByAMarginOrCloseToAnObjectWithout) {
    Engine engine;
    Scene& scene = engine.ActiveScene();
    SceneObject* player = scene.CreateObject("Player");
    SceneObject* plain = scene.CreateObject("Plain");
    plain->SetPosition({5, 0, 5});
    player->SetPosition({5.3f, 0, 5});
    EXPECT_TRUE(StickWalker::Arrived(*player, *plain));
    player->SetPosition({5.4f, 0, 5});
    EXPECT_FALSE(StickWalker::Arrived(*player, *plain));
}

// Whether the player is inside the zone of its object, by its callbacks.
class PlayerInside : public Component {
public:
    // Entries add 1 and exits take 1 off, so the sum is 1 while the player is in; other colliders
    // add 0.
    void OnTriggerEnter(Collider* other) override { inside += IsPlayer(other); }
    void OnTriggerExit(Collider* other) override { inside -= IsPlayer(other); }
    int inside = 0;

private:
    static int IsPlayer(const Collider* c) { return c && c->gameObject()->CompareTag("Player") ? 1 : 0; }
};

struct CoveredGoal {
    const char* name;
    const char* target;
    bool byVolume;  // only the player's volume reaches in, not its position
};
void PrintTo(const CoveredGoal& c, std::ostream* os) { *os << c.name; }

class CoveredGoals : public ::testing::TestWithParam<CoveredGoal> {
protected:
    Game game{test::TestGameOptions()};
};

TEST_P(CoveredGoals, ReachedFromBesideTheSolidAndZonesGoOff) {
    Engine& engine = game.engine();
    ASSERT_EQ(engine.Scenes().LoadNow(test::FixturePath("covered_zones.json")), "");
    engine.Tick();
    Scene& scene = engine.ActiveScene();
    SceneObject* player = StickWalker::FindPlayer(scene);
    SceneObject* target = UiPress::FindByPath(scene, GetParam().target);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(target, nullptr);
    // A target with no collider of its own has no zone to enter, so the callback check at the end
    // is skipped for it.
    const bool zone = target->GetComponent<Collider>() != nullptr;
    // Added before the walk, because an entry that happened earlier would not be counted.
    const PlayerInside* zoneSays = target->AddComponent<PlayerInside>();
    EXPECT_EQ(WalkGoal::Of(*player, *target).byVolume(), GetParam().byVolume);

    StickWalker walker(*player, *StickWalker::StickOf(*player), *target, 20);
    StickWalker::Status status = StickWalker::Status::Walking;
    for (int frame = 0; frame < 20 * 60 && status == StickWalker::Status::Walking; ++frame) {
        status = walker.Step(scene, game.world().time.unscaledTime);
        engine.Tick();
    }
    ASSERT_EQ(status, StickWalker::Status::Arrived) << walker.distanceLeft() << " units away";
    EXPECT_LT(game.world().time.unscaledTime, 5.0) << "a straight walk of a few units, not a search";
    if (zone) {
        EXPECT_EQ(zoneSays->inside, 1) << "arrived inside the zone as the physics sees it";
    }
}

// Only the mat expects byVolume to be false: its free ends have room for the player's position
// itself, while at the other two only the player's volume reaches in.
INSTANTIATE_TEST_SUITE_P(
    Fixture, CoveredGoals,
    ::testing::Values(CoveredGoal{"BinWhoseCanFillsItsZone", "Bin", true},
                      CoveredGoal{"MatFreeOnlyAtItsEnds", "Mat", false},
                      CoveredGoal{"CrateWithoutAZoneWhoseBodyCoversIt", "Crate", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf::app
