// Several agents, and a mesh that changes under walking agents.
#include <cmath>

#include "tests/platform/nav/NavTestSupport.h"

namespace sf {
namespace {

using NavCrowdTest = NavTest;

TEST_F(NavCrowdTest, AgentsConvergingOnNearbyPointsAllArrive) {
    // The crowd pushes agents apart, so most of them can never stand on
    // their own point: they must still end up counted as arrived.
    struct Case {
        const char* name;
        float goalSpread;  // goals on a circle of this radius
        float stopping;
    };
    const Case cases[] = {
        {"one shared point", 0.0f, 0.0f},
        {"points 0.25 m apart", 0.3f, 0.0f},
        {"points a body apart", 1.0f, 0.0f},
        {"with a stopping distance", 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine.Scenes().LoadNow(NavFixture("empty.json")), "");
        Floor({0, -0.5f, 0}, {30, 1, 30});
        std::vector<NavAgent*> agents;
        std::vector<Vec3> goals;
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 6.2831853f / 8.0f;
            NavAgent* a = Agent({8 * std::cos(angle), 0, 8 * std::sin(angle)});
            a->stoppingDistance = c.stopping;
            goals.push_back({-c.goalSpread * std::cos(angle), 0, -c.goalSpread * std::sin(angle)});
            ASSERT_TRUE(a->SetDestination(goals.back()));
            agents.push_back(a);
        }
        auto allArrived = [&] {
            for (NavAgent* a : agents)
                if (!a->ReachedDestinationOrGaveUp()) return false;
            return true;
        };
        ASSERT_TRUE(RunUntil(allArrived, 10));
        engine.RunFor(1.0);
        EXPECT_TRUE(allArrived());  // and they stay arrived
        for (size_t i = 0; i < agents.size(); ++i) {
            EXPECT_EQ(agents[i]->velocity(), Vec3::Zero());
            // Packed around the goals, not stranded on the way.
            EXPECT_LE(Vec3::Distance(agents[i]->transform()->position(), goals[i]), c.stopping + 1.7f);
        }
    }
}

TEST_F(NavCrowdTest, CrowdGrowsBeyondItsFirstSizeAndEveryoneWalks) {
    Floor({0, -0.5f, 0}, {40, 1, 40});
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 150; ++i) {
        NavAgent* a = Agent({-15.0f + static_cast<float>(i % 15) * 2, 0, -15.0f + static_cast<float>(i / 15) * 2});
        ASSERT_TRUE(a->SetDestination(a->transform()->position() + Vec3(5, 0, 0)));
        agents.push_back(a);
    }
    engine.RunFor(0.5);
    EXPECT_EQ(nav().agentCount(), 150);
    for (NavAgent* a : agents) {
        EXPECT_FALSE(a->pathPending());
        EXPECT_GT(a->velocity().x, 0.5f);
    }
}

class NavGateTest : public NavTest {
protected:
    void SetUp() override {
        ASSERT_EQ(engine.Scenes().LoadNow(NavFixture("gap_wall.json")), "");
        walker = scene().FindObject("Walker")->GetComponent<NavAgent>();
        for (SceneObject* r : scene().roots())  // inactive: lookups by name skip it
            if (r->name() == "Gate") gate = r;
        ASSERT_NE(walker, nullptr);
        ASSERT_NE(gate, nullptr);
    }
    // Walks west to east past the wall; returns the z where it crossed x = 0.
    float CrossingZ(const std::function<void()>& midway) {
        EXPECT_TRUE(walker->SetDestination(goal));
        engine.RunFor(0.5);
        midway();
        float crossed = NAN;
        bool arrived = RunUntil(
            [&] {
                const Vec3 p = walker->transform()->position();
                if (std::isnan(crossed) && p.x > 0) crossed = p.z;
                return walker->ReachedDestinationOrGaveUp();
            },
            20);
        EXPECT_TRUE(arrived);
        EXPECT_LE(Vec3::Distance(walker->transform()->position(), goal), 0.15f);
        return crossed;
    }
    const Vec3 goal{6, 0, -3};
    NavAgent* walker = nullptr;
    SceneObject* gate = nullptr;
};

TEST_F(NavGateTest, ClosingTheNearGapMidWalkSendsTheAgentRoundTheFarOne) {
    float before = 0;
    const float z = CrossingZ([&] {
        before = walker->remainingDistance();
        gate->SetActive(true);
        engine.Tick();
        engine.Tick();
        EXPECT_GT(walker->remainingDistance(), before + 5.0f);  // the long way now
    });
    EXPECT_GT(z, 4.0f);
    EXPECT_LT(z, 6.0f);
    EXPECT_GT(nav().tilesRebuilt(), 0);
    EXPECT_LE(nav().tilesRebuilt(), 2);  // the tiles either side of the gate, of 8
}

TEST_F(NavGateTest, OpeningTheNearGapMidWalkTakesTheShortcut) {
    gate->SetActive(true);
    const float z = CrossingZ([&] { gate->SetActive(false); });
    EXPECT_GT(z, -6.0f);
    EXPECT_LT(z, -4.0f);
}

TEST_F(NavGateTest, SceneSettingsAndAgentFieldsComeFromTheFile) {
    EXPECT_EQ(walker->speed, 4.0f);
    EXPECT_EQ(walker->radius, 0.5f);
    Vec3 p;
    ASSERT_TRUE(nav().SamplePosition({0.6f, 0, 0}, 2.0f, &p));
    EXPECT_GE(p.x, 0.5f + 0.5f - 0.05f);  // the wall widened by the scene's 0.5 m radius
    EXPECT_EQ(nav().settings().agentRadius, 0.5f);
}

TEST_F(NavGateTest, ObstacleAppearingOnAStandingAgentPutsItBesideIt) {
    ASSERT_TRUE(walker->Warp({0, 0, -5}));  // in the south gap
    engine.Tick();
    gate->SetActive(true);
    engine.RunFor(0.2);
    const Vec3 p = walker->transform()->position();
    EXPECT_GE(std::fabs(p.x), 0.5f + 0.5f - 0.05f);
    EXPECT_TRUE(walker->SetDestination(goal));
    EXPECT_TRUE(RunUntil([&] { return walker->ReachedDestinationOrGaveUp(); }, 20));
}

}  // namespace
}  // namespace sf
