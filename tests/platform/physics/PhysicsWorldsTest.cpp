// Physics belongs to one world: colliders of two engines side by side never
// meet, block or get hit by the other's, also where objects of both worlds
// carry the same handle number; two busy worlds on two threads play out
// exactly as one alone does; and colliders freed after their world's
// physics has gone leave it alone.
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "tests/platform/support/SideBySide.h"
#include "platform/physics/CharacterMover.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace sf {
namespace {

using Log = std::vector<std::string>;

class PhysicsWorlds : public PhysicsTest {
  protected:
    PhysicsWorlds() : otherPhysics(other.Install<PhysicsWorld>()) {}
    void SetUp() override {
        PhysicsTest::SetUp();
        other.SetClock(std::make_unique<HeadlessClock>(other.world().time.fixedDeltaTime));
    }
    // One fixed step in both worlds.
    void StepBoth() {
        Step();
        other.Tick();
        ASSERT_EQ(other.LastFixedSteps(), 1);
    }
    Scene& otherScene() { return other.ActiveScene(); }

    Engine other;
    PhysicsWorld& otherPhysics;
};

TEST_F(PhysicsWorlds, VolumesOfTwoWorldsNeverMeet) {
    // The zone here and the visitor there stand in the same place, and the
    // two objects carry the same handle number.
    SceneObject* zone = BoxObject("Z", {}, {2, 2, 2}, true);
    SceneObject* there = otherScene().CreateObject("V");
    there->AddComponent<SphereCollider>()->radius = 0.5f;
    there->AddComponent<TriggerProbe>();
    ASSERT_EQ(zone->HandleIndex(), there->HandleIndex());
    EXPECT_EQ(physics().ColliderCount(), 1u);
    EXPECT_EQ(otherPhysics.ColliderCount(), 1u);
    StepBoth();
    StepBoth();
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(physics().PairCount(), 0u);
    EXPECT_EQ(otherPhysics.PairCount(), 0u);

    // A visitor of the zone's own world is heard; the other world steps on quietly.
    BallObject("Here", {}, 0.5f, false);
    StepBoth();
    EXPECT_EQ(TakeLog(), (Log{"Z:Enter:Here", "Here:Enter:Z"}));
    other.Tick();
    EXPECT_EQ(TakeLog(), Log{});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Z:Stay:Here", "Here:Stay:Z"}));

    // Leaving one world does not touch the other's registrations.
    Component::Destroy(there);
    other.Tick();
    EXPECT_EQ(otherPhysics.ColliderCount(), 0u);
    EXPECT_EQ(physics().ColliderCount(), 2u);
}

TEST_F(PhysicsWorlds, QueriesAndMoversSeeOnlyTheirOwnWorld) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    SceneObject* wall = otherScene().CreateObject("Wall");
    wall->SetPosition({2, 1, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 2, 4};
    RaycastHit hit;
    EXPECT_FALSE(physics().Raycast({0, 1, 0}, Vec3::Right(), kInf, kAllLayers, &hit));
    ASSERT_TRUE(otherPhysics.Raycast({0, 1, 0}, Vec3::Right(), kInf, kAllLayers, &hit));
    EXPECT_EQ(hit.gameObject(), wall);

    // The same walk is stopped by the wall only in the wall's world.
    auto walk = [](Scene& scene) {
        SceneObject* walker = scene.CreateObject("Walker");
        auto* mover = walker->AddComponent<CharacterMover>();
        const uint32_t flags = mover->Move({4, 0, 0});
        return std::pair{walker->position().x, flags};
    };
    const auto [hereX, hereFlags] = walk(scene());
    const auto [thereX, thereFlags] = walk(otherScene());
    EXPECT_FLOAT_EQ(hereX, 4.0f);
    EXPECT_EQ(hereFlags & CharacterMover::kCollidedSides, 0u);
    EXPECT_NEAR(thereX, 1.0f, 1e-4f);  // the wall's near face less the mover's radius
    EXPECT_NE(thereFlags & CharacterMover::kCollidedSides, 0u);
}

// ---- two worlds on two threads ----

// Logs trigger callbacks into a log of its world's run (not a shared one).
class WorldLogProbe : public Component {
  public:
    Log* out = nullptr;
    void OnTriggerEnter(Collider* o) override { Note("Enter", o); }
    void OnTriggerStay(Collider* o) override { Note("Stay", o); }
    void OnTriggerExit(Collider* o) override { Note("Exit", o); }

  private:
    void Note(const char* kind, Collider* o) {
        out->push_back(gameObject()->name() + ":" + kind + ":" + o->gameObject()->name());
    }
};

struct Outcome {
    Log events;
    std::vector<Vec3> movers;
    int rayHits = 0;
    bool operator==(const Outcome&) const = default;
};

// Zones, solid crates and walkers with movers; walkers steer through the
// zones, one in three gets a listener attached when it first enters, and
// every tenth step a crate is switched off or back on.
Outcome PlayBusyWorld() {
    Engine engine;
    engine.Install<PhysicsWorld>();
    engine.SetClock(std::make_unique<HeadlessClock>(engine.world().time.fixedDeltaTime));
    Scene& scene = engine.ActiveScene();
    RandomStream rng(11);
    Outcome out;
    for (int i = 0; i < 12; ++i) {
        SceneObject* z = scene.CreateObject("Z" + std::to_string(i));
        z->SetPosition({rng.Range(-6.0f, 6.0f), 0, rng.Range(-6.0f, 6.0f)});
        auto* box = z->AddComponent<BoxCollider>();
        box->size = {rng.Range(1.0f, 3.0f), 2, rng.Range(1.0f, 3.0f)};
        box->isTrigger = true;
        if (i % 2 == 0) z->AddComponent<WorldLogProbe>()->out = &out.events;
    }
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 6; ++i) {
        SceneObject* c = scene.CreateObject("C" + std::to_string(i));
        c->SetPosition({rng.Range(-6.0f, 6.0f), 0.5f, rng.Range(-6.0f, 6.0f)});
        c->AddComponent<BoxCollider>()->size = {1, 1, 1};
        crates.push_back(c);
    }
    std::vector<CharacterMover*> walkers;
    for (int i = 0; i < 8; ++i) {
        SceneObject* w = scene.CreateObject("W" + std::to_string(i));
        w->SetPosition({rng.Range(-6.0f, 6.0f), 0, rng.Range(-6.0f, 6.0f)});
        w->AddComponent<SphereCollider>()->radius = 0.4f;
        walkers.push_back(w->AddComponent<CharacterMover>());
        if (i % 3 == 0) {
            w->AddComponent<EnterReaction>()->action = [&out](EnterReaction& self, Collider*) {
                if (!self.gameObject()->GetComponent<WorldLogProbe>())
                    self.gameObject()->AddComponent<WorldLogProbe>()->out = &out.events;
            };
        }
    }
    for (int step = 0; step < 150; ++step) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float a = 0.05f * static_cast<float>(step) + static_cast<float>(i);
            walkers[i]->Move({0.12f * std::cos(a), 0, 0.12f * std::sin(a)});
        }
        if (step % 10 == 9) {
            SceneObject* c = crates[static_cast<size_t>(step / 10) % crates.size()];
            c->SetActive(!c->activeSelf());
        }
        RaycastHit hit;
        if (engine.world().physics().Raycast({-8, 0.5f, rng.Range(-6.0f, 6.0f)}, Vec3::Right(), 16,
                                             kAllLayers, &hit, TriggerQuery::Ignore))
            ++out.rayHits;
        engine.Tick();
    }
    for (CharacterMover* m : walkers) out.movers.push_back(m->gameObject()->position());
    return out;
}

TEST(PhysicsWorldsOnThreads, TwoWorldsOnTwoThreadsPlayAsOneAlone) {
    // Types are described once, before any thread asks.
    RegisterPhysicsTypes();
    TypeRegistry::Of<WorldLogProbe>();
    TypeRegistry::Of<EnterReaction>();
    const Outcome alone = PlayBusyWorld();
    ASSERT_GT(alone.events.size(), 100u);
    ASSERT_GT(alone.rayHits, 0);
    const auto [first, second] = test::PlayOnTwoThreads(PlayBusyWorld);
    EXPECT_TRUE(first == alone);
    EXPECT_TRUE(second == alone);
}

// ---- the physics going before its colliders ----

// A hand-built world may drop its parts while a scene still holds enabled
// colliders; freeing them afterwards must not reach for the physics.
TEST(PhysicsPartGone, CollidersFreedAfterTheirPhysicsLeaveItAlone) {
    World world;
    world.Set(world.Adopt(std::make_unique<PhysicsWorld>(world)));
    auto scene = std::make_unique<Scene>(world, "s");
    for (const char* name : {"a", "b"}) {
        SceneObject* o = scene->CreateObject(name);
        o->AddComponent<BoxCollider>();
        o->AddComponent<SphereCollider>()->isTrigger = true;
    }
    ASSERT_EQ(world.physics().ColliderCount(), 4u);
    world.ReleaseParts();
    world.Set(static_cast<PhysicsWorld*>(nullptr));  // asking for it now would fail
    scene.reset();
    EXPECT_FALSE(world.HasPhysics());
}

}  // namespace
}  // namespace sf
