// Path and position queries on meshes built from markup made in code.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/platform/nav/NavTestSupport.h"

namespace sf {
namespace {

// Closest the polyline comes to the box (sampled every 2 cm), ground plane.
float Clearance(const std::vector<Vec3>& path, Vec3 boxCenter, Vec3 boxSize) {
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < path.size(); ++i) {
        const int steps = std::max(1, static_cast<int>(Vec3::Distance(path[i - 1], path[i]) / 0.02f));
        for (int s = 0; s <= steps; ++s) {
            const Vec3 p = Vec3::Lerp(path[i - 1], path[i], static_cast<float>(s) / static_cast<float>(steps));
            least = std::min(least, DistanceXZ(p, boxCenter, boxSize));
        }
    }
    return least;
}

using NavMeshQueryTest = NavTest;

TEST_F(NavMeshQueryTest, PathGoesAroundObstacleKeepingTheAgentRadiusClear) {
    const Vec3 wall{0, 1, 0}, wallSize{2, 2, 6};
    for (float radius : {0.3f, 0.5f, 0.8f}) {
        SCOPED_TRACE("agent radius " + std::to_string(radius));
        ASSERT_EQ(engine.Scenes().LoadNow(NavFixture("empty.json")), "");
        scene().SetSettings({{"nav", {{"agentRadius", radius}}}});
        Floor({0, -0.5f, 0}, {20, 1, 20});
        Obstacle(wall, wallSize);

        const Vec3 from{-5, 0, 0}, to{5, 0, 0};
        const std::vector<Vec3> path = nav().FindPath(from, to);
        ASSERT_GE(path.size(), 3u);  // bends around the box
        EXPECT_TRUE(Vec3::Approx(path.front(), from, 1e-3f));
        EXPECT_TRUE(Vec3::Approx(path.back(), to, 1e-3f));
        const float cell = nav().settings().cellSize;
        const float clearance = Clearance(path, wall, wallSize);
        EXPECT_GE(clearance, radius - 0.5f * cell);  // widened by the radius...
        EXPECT_LE(clearance, radius + 2.0f * cell);  // ...and hugging it, not wandering off
        for (Vec3 p : path) EXPECT_NEAR(p.y, 0.0f, 0.01f);  // walked on the floor's top
    }
}

TEST_F(NavMeshQueryTest, UnreachableTargetGivesPathToNearestReachablePoint) {
    FloorWithPen();
    // From the west to a point nearer the east wall: the path goes round
    // the pen and ends outside its east wall, a radius off it.
    const std::vector<Vec3> path = nav().FindPath({-8, 0, 0}, {1, 0, 0});
    ASSERT_GE(path.size(), 3u);
    const Vec3 end = path.back();
    EXPECT_NEAR(end.x, 2.5f + 0.4f, 0.2f);
    EXPECT_NEAR(end.z, 0.0f, 0.2f);
}

TEST_F(NavMeshQueryTest, SamplePositionFindsNearestWalkablePoint) {
    Floor({0, -0.5f, 0}, {10, 1, 10});
    Obstacle({0, 1, 0}, {2, 2, 2});
    struct Case {
        const char* name;
        Vec3 p;
        float maxDistance;
        bool found;
        Vec3 expected;
    };
    const Case cases[] = {
        {"above the floor", {3, 0.5f, 3}, 1.0f, true, {3, 0, 3}},
        {"inside the obstacle", {0.9f, 0, 0}, 1.0f, true, {1.0f + 0.45f, 0, 0}},
        {"inside, too far from open floor", {0, 0, 0}, 0.5f, false, {}},
        {"beyond the floor edge", {6, 0, 0}, 2.0f, true, {5.0f - 0.45f, 0, 0}},
        {"far below", {3, -10, 3}, 2.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 out;
        ASSERT_EQ(nav().SamplePosition(c.p, c.maxDistance, &out), c.found);
        if (c.found) {
            EXPECT_TRUE(Vec3::Approx(out, c.expected, 0.12f)) << out.x << " " << out.y << " " << out.z;
        }
    }
}

TEST_F(NavMeshQueryTest, SwitchingAnObstacleRebuildsOnlyTheTilesAroundIt) {
    Floor({0, -0.5f, 0}, {60, 1, 60});
    SceneObject* block = Obstacle({0, 1, 0}, {2, 2, 8});
    const Vec3 from{-5, 0, 0}, to{5, 0, 0};
    ASSERT_GE(nav().FindPath(from, to).size(), 3u);
    EXPECT_EQ(nav().tilesRebuilt(), 0);

    block->SetActive(false);
    EXPECT_EQ(nav().FindPath(from, to).size(), 2u);  // straight through
    const int rebuilt = nav().tilesRebuilt();
    EXPECT_GT(rebuilt, 0);
    EXPECT_LE(rebuilt, 4);  // of 49

    block->SetActive(true);
    EXPECT_GE(nav().FindPath(from, to).size(), 3u);
}

TEST_F(NavMeshQueryTest, DynamicObstacleIsFollowedWhenItMoves) {
    Floor({0, -0.5f, 0}, {20, 1, 20});
    SceneObject* car = Obstacle({0, 1, 0}, {2, 2, 8}, /*dynamic=*/true);
    const Vec3 from{-5, 0, 0}, to{5, 0, 0};
    ASSERT_GE(nav().FindPath(from, to).size(), 3u);
    car->SetPosition({0, 1, 12});  // off the floor, out of the way
    EXPECT_EQ(nav().FindPath(from, to).size(), 2u);
}

TEST_F(NavMeshQueryTest, FloorSwitchedOnLaterBecomesWalkable) {
    Floor({0, -0.5f, 0}, {10, 1, 10});
    SceneObject* annex = Floor({15, -0.5f, 0}, {20, 1, 10}, "Annex");
    annex->SetActive(false);
    Vec3 out;
    EXPECT_FALSE(nav().SamplePosition({20, 0, 0}, 1.0f, &out));
    annex->SetActive(true);
    ASSERT_TRUE(nav().SamplePosition({20, 0, 0}, 1.0f, &out));
    EXPECT_EQ(nav().FindPath({0, 0, 0}, {20, 0, 0}).size(), 2u);
}

TEST_F(NavMeshQueryTest, AgentKeptAcrossALoadWalksOnTheNextScenesMesh) {
    // The mesh goes with its scene; a kept agent stays registered and starts
    // the next scene standing, without the old walk.
    Floor({0, -0.5f, 0}, {10, 1, 10});
    NavAgent* a = Agent({-3, 0, 0});
    engine.Scenes().KeepAcrossLoads(a->gameObject());
    ASSERT_TRUE(a->SetDestination({3, 0, 0}));
    engine.RunFor(0.5);
    ASSERT_TRUE(a->hasPath());
    ASSERT_GT(a->velocity().Length(), 0.5f);

    ASSERT_EQ(engine.Scenes().LoadNow(NavFixture("empty.json")), "");
    EXPECT_EQ(nav().agentCount(), 1);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity(), Vec3::Zero());
    Vec3 out;
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 0.5f, &out));  // the old floor left with its scene

    Floor({0, -0.5f, 5}, {10, 1, 20});
    ASSERT_TRUE(a->SetDestination({3, 0, 10}));
    EXPECT_TRUE(RunUntil([&] { return a->ReachedDestinationOrGaveUp(); }, 10));
    EXPECT_LE(Vec3::Distance(a->transform()->position(), {3, 0, 10}), 0.05f);
}

TEST_F(NavMeshQueryTest, EachWorldBuildsFromItsOwnSceneAndMarkup) {
    // A second engine in the same process: its markup, its scene settings.
    Engine other;
    NavWorld& otherNav = other.Install<NavWorld>();
    ASSERT_EQ(other.Scenes().LoadNow(NavFixture("empty.json")), "");
    other.ActiveScene().SetSettings({{"nav", {{"agentRadius", 0.8f}}}});
    SceneObject* floor = other.ActiveScene().CreateObject("Floor");
    floor->SetPosition({0, -0.5f, 0});
    floor->AddComponent<NavSurface>()->size = {20, 1, 20};

    Floor({0, -0.5f, 0}, {20, 1, 20});
    Obstacle({0, 1, 0}, {2, 2, 6});
    const Vec3 from{-5, 0, 0}, to{5, 0, 0};
    EXPECT_GE(nav().FindPath(from, to).size(), 3u);      // round this world's box
    EXPECT_EQ(otherNav.FindPath(from, to).size(), 2u);  // nothing in the way there
    EXPECT_EQ(nav().settings().agentRadius, NavSettings{}.agentRadius);
    EXPECT_EQ(otherNav.settings().agentRadius, 0.8f);
    Vec3 out;
    ASSERT_TRUE(otherNav.SamplePosition({9.9f, 0, 0}, 1.0f, &out));
    EXPECT_NEAR(out.x, 10.0f - 0.8f, 0.12f);  // the edge kept off by that world's radius
}

TEST_F(NavMeshQueryTest, NoFloorMeansNoMesh) {
    Obstacle({0, 1, 0}, {2, 2, 2});
    Vec3 out;
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 5.0f, &out));
    EXPECT_TRUE(nav().FindPath({-3, 0, 0}, {3, 0, 0}).empty());
}

// A floor a thousand kilometres wide is refused with one line before any
// memory is taken for it; the world goes on without a mesh.
TEST_F(NavMeshQueryTest, AFloorTooLargeForAnyMeshIsRefusedNotAllocated) {
    for (const Vec3 size : {Vec3{1e6f, 0.1f, 1e6f}, Vec3{1e12f, 0.1f, 1e12f}}) {
        ASSERT_EQ(engine.Scenes().LoadNow(NavFixture("empty.json")), "");
        Floor({0, -0.05f, 0}, size);
        std::vector<std::string> errors;
        Log::SetSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        Vec3 out;
        EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 5.0f, &out));
        Log::SetSink({});
        EXPECT_THAT(errors, ::testing::ElementsAre(::testing::HasSubstr("too large for one mesh")));
    }
}

TEST(NavSettingsTest, ReadsNavObjectAndKeepsDefaultsForBadValues) {
    struct Case {
        const char* json;
        NavSettings expected;
    };
    NavSettings custom;
    custom.agentRadius = 0.5f;
    custom.agentHeight = 1.8f;
    custom.agentClimb = 0.3f;
    custom.cellSize = 0.1f;
    NavSettings badRadius;
    badRadius.cellSize = 0.2f;
    const Case cases[] = {
        {R"({})", NavSettings{}},
        {R"({"nav": {"agentRadius": 0.5, "agentHeight": 1.8, "agentClimb": 0.3, "cellSize": 0.1}})", custom},
        {R"({"nav": {"agentRadius": "wide", "cellSize": 0.2}})", badRadius},
        {R"({"nav": {"cellSize": 0}})", NavSettings{}},
        {R"({"nav": 3})", NavSettings{}},
    };
    Log::SetSink([](LogLevel, std::string_view) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(NavSettings::FromSceneSettings(Json::parse(c.json)), c.expected);
    }
    Log::SetSink({});
}

}  // namespace
}  // namespace sf
