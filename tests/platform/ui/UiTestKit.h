#pragma once
// Shared set-up for UI tests: a fresh engine with input and UI systems,
// helpers to build UI objects in pixels, and a component whose named
// operations record button clicks in the world's shared click log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/UiSystem.h"

namespace sf {

using ClickLog = std::vector<std::string>;

class ClickCounter : public Component {
public:
    void Count() { log().push_back("count"); }
    void Add(int n) { log().push_back("add " + std::to_string(n)); }
    static void Describe(TypeBuilder<ClickCounter>& t) {
        t.Name("ClickCounter").Op("Count", &ClickCounter::Count).Op("Add", &ClickCounter::Add);
    }

private:
    ClickLog& log() const { return world().shared<ClickLog>(); }
};

inline std::string UiFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/ui/" + name;
}

// Input, then UI, in frame order; `clicks` must outlive the engine's scenes.
inline void InstallUi(Engine& engine, ClickLog& clicks) {
    RegisterUiTypes();
    TypeRegistry::Add<ClickCounter>();
    engine.world().AttachShared(&clicks);
    engine.Install<Input>();
    engine.Install<UiSystem>();
}

class UiTest : public ::testing::Test {
protected:
    UiTest() { InstallUi(engine, clicks); }
    Scene& scene() { return engine.ActiveScene(); }
    Input& input() { return engine.world().input(); }
    UiSystem& ui() { return engine.world().ui(); }

    SceneObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
        SceneObject* o = scene().CreateObject(name);
        o->AddComponent<Canvas>()->sortOrder = sortOrder;
        return o;
    }
    // A UI object pinned at the parent's lower-left corner: x, y, w, h in
    // UI units (pixels on the default 1080×1920 screen).
    template <class... Components>
    SceneObject* Place(SceneObject* parent, const std::string& name, float x, float y, float w, float h) {
        SceneObject* o = scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        (o->AddComponent<Components>(), ...);
        return o;
    }
    // Feeds a pointer event and runs one frame.
    void PointerFrame(bool down, Vec2 at) {
        input().FeedPointer(down, at);
        engine.Tick();
    }

    ClickLog clicks;  // declared first: the engine's scenes click into it until they go
    Engine engine;
};

}  // namespace sf
