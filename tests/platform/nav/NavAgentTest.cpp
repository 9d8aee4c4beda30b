// One agent at a time: path states, arrival, stopping, warping, handles.
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/math/Quat.h"
#include "tests/platform/nav/NavTestSupport.h"

namespace sf {
namespace {

class NavAgentTest : public NavTest {
protected:
    // A 20 m floor with a box in the middle between the two walk ends.
    void SetUp() override {
        // The floor's top lies at y 0, where the agents walk. The box covers x -1 to 1 and z -3 to
        // 3, so it blocks the straight line from west to east but leaves lanes at z 6 and z -6
        // free.
        Floor({0, -0.5f, 0}, {20, 1, 20});
        Obstacle({0, 1, 0}, {2, 2, 6});
    }
    const Vec3 west{-5, 0, 0}, east{5, 0, 0};
};

TEST_F(NavAgentTest, WalksAroundTheBoxAndArrivesMeasuringAlongThePath) {
    for (float stopping : {0.0f, 1.5f}) {
        SCOPED_TRACE("stopping distance " + std::to_string(stopping));
        NavAgent* a = Agent(west);
        a->stoppingDistance = stopping;
        ASSERT_TRUE(a->SetDestination(east));
        // SetDestination only accepts the order; the path is there after the next tick. Until then
        // the distance is infinite, so a caller polling for arrival is not told that the walk is
        // over before it began.
        EXPECT_TRUE(a->pathPending());
        EXPECT_EQ(a->remainingDistance(), std::numeric_limits<float>::infinity());
        EXPECT_FALSE(a->ReachedDestinationOrGaveUp());

        engine.Tick();
        EXPECT_FALSE(a->pathPending());
        EXPECT_TRUE(a->hasPath());
        // Measured from where the agent stands after the tick, not from west, since it may already
        // have moved.
        const float alongPath = PathLength(nav().FindPath(a->transform()->position(), east));
        EXPECT_NEAR(a->remainingDistance(), alongPath, 0.05f);
        // With the 0.45 m radius the way round a box corner is roughly 4.95 + 2.9 + 4.95 = 12.8 m,
        // against 10 m straight through.
        EXPECT_GT(a->remainingDistance(), Vec3::Distance(west, east) + 2.0f);  // not the straight line

        ASSERT_TRUE(RunUntil([&] { return a->ReachedDestinationOrGaveUp(); }, 10));
        EXPECT_EQ(a->velocity(), Vec3::Zero());
        EXPECT_TRUE(a->hasPath());
        // With a stopping distance of 0 this asks for a remaining distance of exactly 0, even
        // though the position itself may be up to 0.05 off the goal.
        EXPECT_LE(a->remainingDistance(), stopping);
        const Vec3 stop = a->transform()->position();
        EXPECT_LE(Vec3::Distance(stop, east), stopping + 0.05f);
        if (stopping > 0) {
            EXPECT_GE(Vec3::Distance(stop, east), stopping - 0.5f);  // stopped short, as asked
        }
        engine.Run(30);  // and stays put
        EXPECT_TRUE(a->ReachedDestinationOrGaveUp());
        EXPECT_TRUE(Vec3::Approx(a->transform()->position(), stop, 1e-4f));
        // Both rounds use the same start and goal, so the first agent has to go before the second
        // one walks, or they would meet in the crowd.
        Component::Destroy(a->gameObject());
        engine.Tick();
    }
}

// A winding walk (more corners than the crowd looks ahead): the quick check
// must say what comparing the measured distance says, all the way.
TEST_F(NavTest, RemainingDistanceExceedsAgreesWithTheMeasuredDistance) {
    Floor({0, -0.5f, 0}, {24, 1, 24});
    // Walls centred at z -3 reach from -11 to 5 and those at z 3 from -5 to 11, so the wide
    // openings alternate between the two sides of the floor.
    for (int i = 0; i < 5; ++i)  // staggered walls: a slalom
        Obstacle({-8.0f + 4.0f * static_cast<float>(i), 1, i % 2 ? 3.0f : -3.0f}, {0.5f, 2, 16});
    NavAgent* a = Agent({-10, 0, 0});
    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    const float limits[] = {0.0f, 0.5f, 2.0f, 5.0f, 10.0f, 20.0f, 40.0f};
    int frames = 0;
    // The frame cap ends the loop if the agent never arrives; the check after the loop then
    // reports it.
    for (; frames < 60 * 30 && !a->ReachedDestinationOrGaveUp(); ++frames) {
        engine.Tick();
        bool quick[std::size(limits)];
        // The quick answers and the measurement are taken with no tick between them, so both
        // describe the same frame and must agree exactly, also at the moment a limit is crossed.
        for (size_t i = 0; i < std::size(limits); ++i) quick[i] = a->RemainingDistanceExceeds(limits[i]);
        const float measured = a->remainingDistance();
        for (size_t i = 0; i < std::size(limits); ++i)
            ASSERT_EQ(quick[i], measured > limits[i])
                << "frame " << frames << ", limit " << limits[i] << ", measured " << measured;
    }
    EXPECT_TRUE(a->ReachedDestinationOrGaveUp());
    EXPECT_GT(frames, 60 * 5);  // a long walk, not a stroll
}

TEST_F(NavTest, UnreachableDestinationEndsAtTheNearestReachablePoint) {
    FloorWithPen();
    // Inside the pen, nearer its east wall: the agent walks round to the
    // outside of that wall, whichever side it comes from.
    for (Vec3 from : {Vec3{-8, 0, 0}, Vec3{0, 0, 8}, Vec3{8, 0, -8}}) {
        SCOPED_TRACE("from " + std::to_string(from.x) + ", " + std::to_string(from.z));
        NavAgent* a = Agent(from);
        ASSERT_TRUE(a->SetDestination({1, 0, 0}));
        ASSERT_TRUE(RunUntil([&] { return a->ReachedDestinationOrGaveUp(); }, 15));
        const Vec3 p = a->transform()->position();
        EXPECT_NEAR(p.x, 2.5f + 0.45f, 0.1f);  // a radius off the wall
        EXPECT_NEAR(p.z, 0.0f, 0.1f);
        // Ending at the nearest point counts as the end of the walk but keeps the path, unlike
        // Warp and ResetPath, which drop it. A true ReachedDestinationOrGaveUp therefore does not
        // prove that the goal itself was reached.
        EXPECT_TRUE(a->hasPath());
        EXPECT_EQ(a->velocity(), Vec3::Zero());
        Component::Destroy(a->gameObject());
        engine.Tick();
    }
}

TEST_F(NavAgentTest, StopFlagHaltsTheWalkAndClearingItResumes) {
    NavAgent* a = Agent(west);
    ASSERT_TRUE(a->SetDestination(east));
    engine.RunFor(1.0);
    // The flag is a pause: it takes hold with the next tick and leaves the path and the remaining
    // distance in place. The position and distance to compare with are read only after that tick.
    a->isStopped = true;
    engine.Tick();
    EXPECT_EQ(a->velocity(), Vec3::Zero());
    const Vec3 held = a->transform()->position();
    const float remaining = a->remainingDistance();
    engine.RunFor(1.0);
    EXPECT_TRUE(Vec3::Approx(a->transform()->position(), held, 1e-4f));
    EXPECT_TRUE(a->hasPath());
    EXPECT_NEAR(a->remainingDistance(), remaining, 1e-3f);
    // A paused agent must not look arrived, or code waiting for the end of the walk would move on
    // too early.
    EXPECT_FALSE(a->ReachedDestinationOrGaveUp());

    a->isStopped = false;
    engine.RunFor(0.5);
    EXPECT_GT(a->velocity().Length(), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return a->ReachedDestinationOrGaveUp(); }, 10));
    EXPECT_LE(Vec3::Distance(a->transform()->position(), east), 0.05f);
}

TEST_F(NavAgentTest, WarpPutsTheAgentOnTheMeshAndDropsThePath) {
    struct Case {
        const char* name;
        Vec3 to;
        bool ok;
        Vec3 expected;
    };
    // The point inside the box goes to its nearest face, x 1, plus the 0.45 m agent radius. The
    // last row is refused, and then the walk under way must go on untouched.
    const Case cases[] = {
        {"onto open floor", {3, 0, 5}, true, {3, 0, 5}},
        {"from above the floor", {3, 1, 5}, true, {3, 0, 5}},
        {"into the box: beside it", {0.5f, 0, 0}, true, {1.0f + 0.45f, 0, 0}},
        {"far from any floor", {100, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent* a = Agent(west);
        ASSERT_TRUE(a->SetDestination(east));
        engine.RunFor(0.5);
        const Vec3 before = a->transform()->position();
        ASSERT_EQ(a->Warp(c.to), c.ok);
        // Time passes before the checks so that a walk wrongly kept after a successful warp would
        // carry the agent away from the expected point, and a refused one has time to show
        // movement.
        engine.RunFor(0.5);
        const Vec3 now = a->transform()->position();
        if (c.ok) {
            EXPECT_TRUE(Vec3::Approx(now, c.expected, 0.1f)) << now.x << " " << now.y << " " << now.z;
            EXPECT_FALSE(a->hasPath());
            EXPECT_TRUE(a->ReachedDestinationOrGaveUp());
        } else {
            EXPECT_FALSE(Vec3::Approx(now, before, 0.1f));  // still on its way
            EXPECT_TRUE(a->hasPath());
        }
        Component::Destroy(a->gameObject());
        engine.Tick();
    }
}

TEST_F(NavAgentTest, SetDestinationRefusesWhatCannotBeWalked) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 to;
        bool enabled;
    };
    const Case cases[] = {
        {"goal far from the mesh", west, {40, 0, 0}, true},
        {"agent far from the mesh", {40, 0, 0}, east, true},
        {"agent disabled", west, east, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent* a = Agent(c.from);
        // The agent is switched before the order is given, as the refusal has to come from
        // SetDestination itself. No tick follows, so the return value and the path flags must be
        // right at once.
        a->SetEnabled(c.enabled);
        EXPECT_FALSE(a->SetDestination(c.to));
        EXPECT_FALSE(a->pathPending());
        EXPECT_FALSE(a->hasPath());
        Component::Destroy(a->gameObject());
        engine.Tick();
    }
}

TEST_F(NavAgentTest, IdleOrResetAgentCountsAsArrivedWhereItStands) {
    NavAgent* a = Agent(west);
    EXPECT_TRUE(a->ReachedDestinationOrGaveUp());
    // No path means a distance of 0, whereas a pending one means infinity.
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    ASSERT_TRUE(a->SetDestination(east));
    engine.RunFor(1.0);
    a->ResetPath();
    const Vec3 held = a->transform()->position();
    EXPECT_TRUE(a->ReachedDestinationOrGaveUp());
    engine.RunFor(1.0);
    EXPECT_TRUE(Vec3::Approx(a->transform()->position(), held, 1e-3f));
    EXPECT_FALSE(a->hasPath());
    // Standing still, it leaves its transform alone: nothing derived from it
    // has to be worked out again.
    const uint64_t version = a->transform()->worldVersion();
    // The version is read after the agent has had a second to settle, so a change from here on can
    // only come from writes made while it stands idle.
    engine.RunFor(0.5);
    EXPECT_EQ(a->transform()->worldVersion(), version);
}

TEST_F(NavAgentTest, FollowsItsTransformWhenGameCodeMovesIt) {
    NavAgent* a = Agent(west);
    ASSERT_TRUE(a->SetDestination(east));
    engine.RunFor(0.5);
    // The jump leaves the destination alone: the agent takes the new place as its own on the next
    // tick and then walks to east from there.
    a->transform()->SetPosition({-5, 0, -8});
    engine.Tick();
    EXPECT_LE(Vec3::Distance(a->transform()->position(), {-5, 0, -8}), 0.2f);  // no snapping back
    ASSERT_TRUE(RunUntil([&] { return a->ReachedDestinationOrGaveUp(); }, 10));
    EXPECT_LE(Vec3::Distance(a->transform()->position(), east), 0.05f);
}

TEST_F(NavAgentTest, TurnsToFaceItsWayOnlyWhenAsked) {
    for (bool turn : {true, false}) {
        SCOPED_TRACE(turn ? "turning" : "not turning");
        NavAgent* a = Agent({-5, 0, 6});
        a->updateRotation = turn;
        a->angularSpeed = 360;
        ASSERT_TRUE(a->SetDestination({5, 0, 6}));  // straight along +x
        // From facing +z to +x is 90 degrees, a quarter of a second at 360 degrees per second, so
        // one second is ample. The limit of 0.99 below allows about 8 degrees of error.
        engine.RunFor(1.0);
        const Vec3 forward = a->transform()->forward();
        if (turn)
            EXPECT_GT(Vec3::Dot(forward, Vec3::Right()), 0.99f);
        else
            EXPECT_TRUE(Vec3::Approx(forward, Vec3::Forward(), 1e-5f));
        Component::Destroy(a->gameObject());
        engine.Tick();
    }
}

TEST_F(NavAgentTest, AgentsLeavingAndRejoiningKeepTheirOwnWalks) {
    // Crowd slots are reused: the agent that takes a freed slot must not
    // inherit anything, and the one that left must come back without a walk.
    NavAgent* a = Agent({-5, 0, 6}, "A");
    NavAgent* b = Agent({-5, 0, -6}, "B");
    ASSERT_TRUE(a->SetDestination({5, 0, 6}));
    ASSERT_TRUE(b->SetDestination({5, 0, -6}));
    engine.RunFor(0.5);
    // A leaves in the middle of its walk, so its slot still had a goal and a speed that the next
    // agent could pick up.
    a->gameObject()->SetActive(false);
    const Vec3 aLeft = a->transform()->position();
    NavAgent* c = Agent({-5, 0, 8}, "C");
    // C is sent west while A was heading east, so a goal inherited from A would bring C to the
    // wrong end.
    ASSERT_TRUE(c->SetDestination({-8, 0, 8}));
    // This tick runs with C in the crowd and A still out of it, before A comes back.
    engine.Tick();
    a->gameObject()->SetActive(true);

    ASSERT_TRUE(RunUntil([&] { return b->ReachedDestinationOrGaveUp() && c->ReachedDestinationOrGaveUp(); }, 10));
    EXPECT_LE(Vec3::Distance(b->transform()->position(), {5, 0, -6}), 0.05f);
    EXPECT_LE(Vec3::Distance(c->transform()->position(), {-8, 0, 8}), 0.05f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LE(Vec3::Distance(a->transform()->position(), aLeft), 0.05f);

    Component::Destroy(c->gameObject());  // a destroyed agent frees its slot too
    engine.Tick();
    // A lost its walk by leaving, but it can take new orders as before.
    ASSERT_TRUE(a->SetDestination({5, 0, 6}));
    EXPECT_TRUE(RunUntil([&] { return a->ReachedDestinationOrGaveUp(); }, 10));
    EXPECT_LE(Vec3::Distance(a->transform()->position(), {5, 0, 6}), 0.05f);
}

// Four agents crossing over on a bare floor, in an engine of their own.
class CrossingWalk {
public:
    CrossingWalk() {
        Scene& scene = engine.ActiveScene();
        SceneObject* floor = scene.CreateObject("Floor");
        floor->SetPosition({0, -0.5f, 0});
        floor->AddComponent<NavSurface>()->size = {20, 1, 20};
        // Even agents start at x -6 and odd ones at x 6, each with its start mirrored through the
        // origin as its goal: A0 goes from (-6, -1.5) to (6, 1.5). All four routes meet in the
        // middle, where the agents have to avoid each other.
        for (int i = 0; i < 4; ++i) {
            SceneObject* o = scene.CreateObject("A" + std::to_string(i));
            const float side = i % 2 ? 1.0f : -1.0f;
            o->SetPosition({6 * side, 0, static_cast<float>(i) - 1.5f});
            agents.push_back(o->AddComponent<NavAgent>());
            agents.back()->SetDestination({-6 * side, 0, 1.5f - static_cast<float>(i)});
        }
    }
    void Tick() {
        engine.Tick();
        for (NavAgent* a : agents) trace.push_back(a->transform()->position());
    }

    Engine engine;
    // Must stay below engine: members are initialised in this order, and the constructor body adds
    // surfaces and agents only once the world is installed.
    NavWorld& nav = engine.Install<NavWorld>();
    std::vector<NavAgent*> agents;
    // Four entries are added per tick, so sample 5 is agent A1 in the second frame.
    std::vector<Vec3> trace;  // every agent's position, frame by frame
};

void ExpectSameTrace(const std::vector<Vec3>& expected, const std::vector<Vec3>& actual) {
    // ASSERT returns from this helper only, so after a mismatch the caller still goes on to its
    // next comparison. Checking the sizes first keeps the indexing below in range.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(expected[i], actual[i]) << "at sample " << i;
}

// Same scene, same orders: the same positions, frame by frame; and two
// worlds ticked in turn share nothing, so each walks as if it were alone.
TEST(NavDeterminismTest, SameInputsGiveSamePositionsAloneOrSideBySide) {
    // This test does not use the NavTest fixture, so it registers the types itself before the
    // first CrossingWalk adds any components.
    RegisterNavTypes();
    constexpr int kFrames = 300;
    CrossingWalk alone;
    for (int frame = 0; frame < kFrames; ++frame) alone.Tick();
    CrossingWalk left, right;
    for (int frame = 0; frame < kFrames; ++frame) {
        left.Tick();
        right.Tick();
    }
    {
        SCOPED_TRACE("run again");
        ExpectSameTrace(alone.trace, left.trace);
    }
    {
        SCOPED_TRACE("the other world of the pair");
        ExpectSameTrace(alone.trace, right.trace);
    }
}

}  // namespace
}  // namespace sf
