#pragma once
// The start-up flow's fixtures: a whole game whose assets are
// tests/fixtures/flow (its scenes/ folder holds small stand-ins named like
// the real launch scenes, so scene loads by name find them), on the headless
// fixed-step clock, and on demand the local service simulators on a manual
// service clock (service time follows engine time frame by frame, so every
// SDK answer lands in the same frame on every run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdMediationManager.h"
#include "ads/AppOpenAdController.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalServices.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

inline std::filesystem::path FlowAssets() { return FixtureAssets() / "flow"; }
inline std::string FlowFixture(const std::string& name) { return (FlowAssets() / name).string(); }

class FlowTest : public GameTest {
protected:
    explicit FlowTest(std::filesystem::path assets = FlowAssets()) : GameTest(std::nullopt, std::move(assets)) {}

    // Installs the simulators with `settings` and runs the start-up hooks
    // (the main-thread queue the advertising answers go through).
    void InstallServices() {
        local_ = &engine().Install<LocalServices>(settings, std::filesystem::temp_directory_path(),
                                                  std::make_shared<ManualServiceClock>());
        game().RunStartupHooks();
    }
    // Loads a scene at once (its objects wake; Start comes with the next frame).
    void LoadScene(const std::string& nameOrFile) { ASSERT_EQ(engine().Scenes().LoadNow(nameOrFile), ""); }

    double Now() { return world().time.time; }
    void RunSeconds(double seconds) { engine().Run(static_cast<int>(std::ceil(seconds * 60))); }
    // Runs frame by frame until `done` holds (true) or `limitSeconds` pass (false).
    bool RunUntil(const std::function<bool()>& done, double limitSeconds) {
        const double end = Now() + limitSeconds;
        while (!done()) {
            if (Now() > end) return false;
            engine().Tick();
        }
        return true;
    }
    bool RunUntilScene(const std::string& name, double limitSeconds = 10) {
        return RunUntil([&] { return ActiveScene() == name; }, limitSeconds);
    }
    const std::string& ActiveScene() { return engine().Scenes().ActiveSceneName(); }

    int Lines(const std::string& text) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(),
                                               [&](const LogLine& l) { return l.text == text; }));
    }
    // The start of the rewarded-video service, as it logs it (once per call).
    int AdStarts() const { return Lines("Ads Are Init SuccessFully"); }

    LocalServices& local() { return *local_; }
    AdMediationManager* manager() { return shared().AdMediationManager.Instance.Get(); }
    AppOpenAdController* appOpen() { return shared().AppOpenAdController.instance.Get(); }

    ServiceSettings settings;

private:
    LocalServices* local_ = nullptr;
};

}  // namespace sf
