/*
 * Supplies the components and fixture paths that the scene tests share. The recorders append
 * "label:Hook" for each lifecycle call to one static log, which tests clear and then compare as a
 * whole, so the order across objects is visible. Types that scene files name are registered during
 * program start, before a test loads anything.
 */
#pragma once
// Test components that record their lifecycle calls.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

inline std::string FixturePath(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/" + name;
}
// Fixture templates as asset paths; tests point the assets root at tests/fixtures.
inline std::string FixtureAsset(const std::string& name) { return "platform/" + name; }
inline void UseFixtureAssets(World& world) {
    world.assets.SetRoot(std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures");
}

class Recorder : public Component {
public:
    // Shared by all recorders, also EarlyRecorder, and never cleared here: each test has to do
    // that.
    static inline std::vector<std::string> log;
    std::string label = "r";
    int count = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Bump() { ++count; }
    void Add(int n) { count += n; }

    // These names are what scene files use for the fields and what event bindings use for the
    // operations.
    static void Describe(TypeBuilder<Recorder>& t) {
        t.Name("Recorder").Field("label", &Recorder::label).Field("count", &Recorder::count);
        t.Op("Bump", &Recorder::Bump).Op("Add", &Recorder::Add);
    }

private:
    void Note(const char* hook) { log.push_back(label + ":" + hook); }
};

class UpdateOnly : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class Spawner : public Component {
public:
    Prefab prefab;
    bool done = false;
    void Update() override {
        // Limits the spawner to one copy, made in its first Update.
        if (done) return;
        done = true;
        Instantiate(prefab, *gameObject()->scene());
    }
};

// A recorder whose Start runs before those of plain recorders due the same
// frame, wherever it stands in the scene.
class EarlyRecorder : public Component {
public:
    std::string label = "early";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    static void Describe(TypeBuilder<EarlyRecorder>& t) {
        // A negative order comes before the plain recorders, which set none.
        t.Name("EarlyRecorder").Field("label", &EarlyRecorder::label).StartOrder(-10);
    }

private:
    void Note(const char* hook) { Recorder::log.push_back(label + ":" + hook); }
};

struct RegisterTestTypes {
    RegisterTestTypes() {
        TypeRegistry::Add<Recorder>();
        TypeRegistry::Add<EarlyRecorder>();
    }
};
// An inline variable is one object however many test files include this header.
inline RegisterTestTypes registerTestTypes;

}  // namespace sf
