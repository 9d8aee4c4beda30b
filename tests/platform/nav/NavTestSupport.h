#pragma once
// A fixture for navigation tests: an engine with the navigation system,
// markup and agents built in code, and stepping until something holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/RegisterNavTypes.h"
#include "platform/scene/Scene.h"

namespace sf {

inline std::string NavFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/nav/" + name;
}

class NavTest : public ::testing::Test {
protected:
    NavTest() { RegisterNavTypes(); }

    Scene& scene() { return engine.ActiveScene(); }
    NavWorld& nav() { return navWorld; }

    SceneObject* Floor(Vec3 center, Vec3 size, const std::string& name = "Floor") {
        SceneObject* o = scene().CreateObject(name);
        o->SetPosition(center);
        auto* s = o->AddComponent<NavSurface>();
        s->size = size;
        return o;
    }
    // A box standing on the floor (y = 0) with the given footprint.
    SceneObject* Obstacle(Vec3 center, Vec3 size, bool dynamic = false, const std::string& name = "Obstacle") {
        SceneObject* o = scene().CreateObject(name);
        o->SetPosition(center);
        auto* b = o->AddComponent<NavObstacle>();
        b->size = size;
        b->dynamic = dynamic;
        return o;
    }
    // A closed pen of 4 m inside, walls 0.5 m thick, on a 20 m floor: its
    // floor is an island nobody outside can reach.
    void FloorWithPen() {
        Floor({0, -0.5f, 0}, {20, 1, 20});
        Obstacle({0, 1, 2.25f}, {5, 2, 0.5f});
        Obstacle({0, 1, -2.25f}, {5, 2, 0.5f});
        Obstacle({2.25f, 1, 0}, {0.5f, 2, 4});
        Obstacle({-2.25f, 1, 0}, {0.5f, 2, 4});
    }
    NavAgent* Agent(Vec3 at, const std::string& name = "Agent") {
        SceneObject* o = scene().CreateObject(name);
        o->SetPosition(at);
        return o->AddComponent<NavAgent>();
    }
    // Ticks (1/60 s each) until `done` holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            engine.Tick();
            if (done()) return true;
        }
        return false;
    }

    Engine engine;
    NavWorld& navWorld = engine.Install<NavWorld>();
};

// Shortest distance from p to the box in the ground plane (0 inside).
inline float DistanceXZ(Vec3 p, Vec3 boxCenter, Vec3 boxSize) {
    const float dx = std::max(0.0f, std::fabs(p.x - boxCenter.x) - boxSize.x * 0.5f);
    const float dz = std::max(0.0f, std::fabs(p.z - boxCenter.z) - boxSize.z * 0.5f);
    return std::sqrt(dx * dx + dz * dz);
}

inline float PathLength(const std::vector<Vec3>& points) {
    float d = 0;
    for (size_t i = 1; i < points.size(); ++i) d += Vec3::Distance(points[i - 1], points[i]);
    return d;
}

}  // namespace sf
