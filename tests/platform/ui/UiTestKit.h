#pragma once
// Shared set-up for UI tests: a fresh engine with input and UI systems,
// helpers to build UI objects in pixels, and a component whose named
// operations record button clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/engine/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/UiSystem.h"

namespace sf {

class ClickCounter : public Component {
public:
    static inline std::vector<std::string> log;
    void Count() { log.push_back("count"); }
    void Add(int n) { log.push_back("add " + std::to_string(n)); }
    static void Describe(TypeBuilder<ClickCounter>& t) {
        t.Name("ClickCounter").Op("Count", &ClickCounter::Count).Op("Add", &ClickCounter::Add);
    }
};

inline std::string UiFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/ui/" + name;
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Input::Reset();
        UiSystem::Reset();
        RegisterUiTypes();
        TypeRegistry::Add<ClickCounter>();
        ClickCounter::log.clear();
        engine.AddSystem(&InputSystem::Instance());
        engine.AddSystem(&UiSystem::Instance());
    }
    Scene& scene() { return engine.ActiveScene(); }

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
        Input::FeedPointer(down, at);
        engine.Tick();
    }

    Engine engine;
};

}  // namespace sf
