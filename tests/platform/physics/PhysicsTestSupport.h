#pragma once
// Shared pieces of the physics tests: a fixture (an engine with its physics
// installed) whose every frame is exactly one fixed step, components that
// record or react to trigger callbacks, and builders for collider objects.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace sf {

// Logs "Self:Kind:Other" for every trigger callback, keeping the colliders.
class TriggerProbe : public Component {
  public:
    static inline std::vector<std::string> log;
    std::vector<Collider*> others;

    void OnTriggerEnter(Collider* o) override { Note("Enter", o); }
    void OnTriggerStay(Collider* o) override { Note("Stay", o); }
    void OnTriggerExit(Collider* o) override { Note("Exit", o); }

    static void Describe(TypeBuilder<TriggerProbe>& t) { t.Name("TriggerProbe"); }

  private:
    void Note(const char* kind, Collider* o) {
        log.push_back(gameObject()->name() + ":" + kind + ":" + o->gameObject()->name());
        others.push_back(o);
    }
};

// Runs a test-supplied action on entering.
class EnterReaction : public Component {
  public:
    std::function<void(EnterReaction& self, Collider* other)> action;
    void OnTriggerEnter(Collider* o) override {
        if (action) action(*this, o);
    }
};

// A table case's description as a test name: letters and digits, '_' for the rest.
inline std::string CaseName(const char* description) {
    std::string out;
    for (const char* p = description; *p; ++p)
        out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return out;
}

inline std::string PhysicsFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/physics/" + name;
}

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        TypeRegistry::Add<TriggerProbe>();
        engine.SetClock(std::make_unique<HeadlessClock>(engine.world().time.fixedDeltaTime));
        TriggerProbe::log.clear();
    }

    PhysicsWorld& physics() { return physics_; }
    Scene& scene() { return engine.ActiveScene(); }

    // One frame holding exactly one fixed step.
    void Step() {
        engine.Tick();
        ASSERT_EQ(engine.LastFixedSteps(), 1);
    }
    std::vector<std::string> TakeLog() { return std::exchange(TriggerProbe::log, {}); }

    SceneObject* BoxObject(const std::string& name, Vec3 pos, Vec3 size, bool trigger,
                           bool probe = true) {
        SceneObject* o = scene().CreateObject(name);
        o->SetPosition(pos);
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        if (probe) o->AddComponent<TriggerProbe>();
        return o;
    }
    SceneObject* BallObject(const std::string& name, Vec3 pos, float radius, bool trigger,
                            bool probe = true) {
        SceneObject* o = scene().CreateObject(name);
        o->SetPosition(pos);
        auto* c = o->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        if (probe) o->AddComponent<TriggerProbe>();
        return o;
    }

    Engine engine;
    PhysicsWorld& physics_ = engine.Install<PhysicsWorld>();
};

}  // namespace sf
