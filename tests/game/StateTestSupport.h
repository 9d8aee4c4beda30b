#pragma once
// A fresh game world per test: an engine on the headless clock with the
// tween, input and audio systems, an in-memory store as the current store,
// fixture assets under tests/fixtures, and the log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#include "state/Dispatcher.h"
#include "state/RegisterStateTypes.h"

namespace sf {

inline std::string GameFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

struct LogLine {
    LogLevel level;
    std::string text;
};

class StateTest : public ::testing::Test {
protected:
    StateTest() {
        PrefStore::SetCurrent(store.get());
        Assets::SetRoot(std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures");
        Templates::ClearCache();
        RegisterStateTypes();
        RegisterUiTypes();
        RegisterAudioTypes();
        Input::Reset();
        TweenSystem::Instance().Reset();
        AudioSystem::Instance().Reset();
        Dispatcher::Clear();
        Log::SetSink([this](LogLevel level, std::string_view text) {
            logLines.push_back({level, std::string(text)});
        });
        engine = std::make_unique<Engine>();
        engine->AddSystem(&InputSystem::Instance());
        engine->AddSystem(&AudioSystem::Instance());
        engine->AddSystem(&TweenSystem::Instance());
    }
    ~StateTest() override {
        engine.reset();
        TweenSystem::Instance().Reset();
        AudioSystem::Instance().Reset();
        Dispatcher::Clear();
        Log::SetSink({});
        PrefStore::SetCurrent(nullptr);
    }

    Scene& scene() { return engine->ActiveScene(); }
    std::string Load(const std::string& fixture) { return engine->Scenes().LoadNow(GameFixture(fixture)); }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const LogLine& l : logLines)
            if (l.level == LogLevel::Error) out.push_back(l.text);
        return out;
    }

    std::unique_ptr<PrefStore> store = PrefStore::OpenInMemory();
    std::vector<LogLine> logLines;
    std::unique_ptr<Engine> engine;
};

}  // namespace sf
