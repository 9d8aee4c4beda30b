// One physics step of a shop-sized scene through the engine: N trigger
// zones standing still and N/4 walkers (solid balls with a listener)
// moving a little each step, so most volumes are unchanged and a few
// pairs begin and end. Each iteration is one fixed step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace {

class StayCounter : public sf::Component {
public:
    long stays = 0;
    void OnTriggerStay(sf::Collider*) override { ++stays; }
    static void Describe(sf::TypeBuilder<StayCounter>& t) { t.Name("BenchStayCounter"); }
};

void BM_PhysicsStep(benchmark::State& state) {
    sf::RegisterPhysicsTypes();
    sf::TypeRegistry::Add<StayCounter>();
    sf::Engine engine;
    sf::PhysicsWorld& physics = engine.Install<sf::PhysicsWorld>();
    engine.SetClock(std::make_unique<sf::HeadlessClock>(engine.world().time.fixedDeltaTime));
    sf::Scene& scene = engine.ActiveScene();
    sf::RandomStream rng(3);
    const int zones = static_cast<int>(state.range(0));
    for (int i = 0; i < zones; ++i) {
        sf::SceneObject* o = scene.CreateObject("Zone");
        o->SetPosition({rng.Range(0.0f, 30.0f), 0, rng.Range(0.0f, 30.0f)});
        auto* box = o->AddComponent<sf::BoxCollider>();
        box->size = {rng.Range(0.5f, 3.0f), 1, rng.Range(0.5f, 3.0f)};
        box->isTrigger = true;
    }
    std::vector<sf::SceneObject*> walkers;
    for (int i = 0; i < zones / 4; ++i) {
        sf::SceneObject* o = scene.CreateObject("Walker");
        o->SetPosition({rng.Range(0.0f, 30.0f), 0, rng.Range(0.0f, 30.0f)});
        o->AddComponent<sf::SphereCollider>()->radius = 0.4f;
        o->AddComponent<StayCounter>();
        walkers.push_back(o);
    }
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float a = t + static_cast<float>(i);
            walkers[i]->Translate({0.03f * std::cos(a), 0, 0.03f * std::sin(a)});
        }
        engine.Tick();
    }
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["pairs"] = static_cast<double>(physics.PairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(80)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
