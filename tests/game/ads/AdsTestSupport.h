#pragma once
// The advertising fixtures: a whole game whose services are the local
// simulators on a manual service clock (service time follows engine time, one
// fixed 1/60 s frame at a time, and the SDK thread finishes what is due
// before the frame goes on), the main-thread queue made by the start-up
// hooks, and a fixture scene from tests/fixtures/ads. Everything an SDK
// answer does shows in the frame it becomes due, on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdMediationManager.h"
#include "ads/AppOpenAdController.h"
#include "ads/RewardedVideoGate.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalServices.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

inline std::string AdsFixture(const std::string& name) { return (FixtureAssets() / "ads" / name).string(); }

// A watch-a-video button the way the game's callers use the gate.
class RewardButton : public Component {
public:
    void Press() {
        RewardedVideoGate(*this, [this] {
            ++rewards;
            rewardThread = std::this_thread::get_id();
        });
    }
    int rewards = 0;
    std::thread::id rewardThread;

    static void Describe(TypeBuilder<RewardButton>& t) { t.Name("AdsTestRewardButton"); }
};

// Latencies short enough for a test and long enough to see each step.
inline ServiceSettings QuickAdSettings() {
    ServiceSettings s;
    s.initLatencySeconds = 0.1;
    s.loadLatencySeconds = 0.5;
    s.showDurationSeconds = 2.0;
    return s;
}

// Rewarded videos on the local simulator for a game fixture `Base` (a
// GameTest): install the services before the scene loads, let one video
// load, and play one to its reward.
template <class Base>
class WithLocalVideos : public Base {
protected:
    using Base::Base;

    void InstallAds() {
        this->engine().template Install<LocalServices>(settings, std::filesystem::temp_directory_path(),
                                                       std::make_shared<ManualServiceClock>());
        this->game().RunStartupHooks();
    }
    void LoadVideo() {
        this->shared().AdMediationManager.Instance->InitilizedSDKs(true);
        RunSeconds(settings.initLatencySeconds + settings.loadLatencySeconds + 0.1);
        ASSERT_TRUE(this->shared().AdMediationManager.Instance->isRewardedVideoAvailable());
    }
    void WatchVideo() { RunSeconds(settings.showDurationSeconds + 0.5); }
    void RunSeconds(double seconds) { this->engine().Run(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    ServiceSettings settings = QuickAdSettings();
};

class AdsTest : public GameTest {
protected:
    ~AdsTest() override = default;

    // Installs the services with `settings`, runs the start-up hooks and
    // loads `fixture` (its objects wake with the services present).
    void Launch(const std::string& fixture = "ads_splash.json") {
        local_ = &engine().Install<LocalServices>(settings, std::filesystem::temp_directory_path(),
                                                  std::make_shared<ManualServiceClock>());
        game().RunStartupHooks();
        LoadScene(fixture);
        button = scene().CreateObject("RewardButton")->AddComponent<RewardButton>();
    }
    void LoadScene(const std::string& fixture) {
        ASSERT_EQ(engine().Scenes().LoadNow(AdsFixture(fixture)), "");
        engine().Tick();
    }
    // Initialises the SDK and waits until the first rewarded ad has loaded.
    void InitAndLoad() {
        manager()->InitilizedSDKs(true);
        RunSeconds(settings.initLatencySeconds + settings.loadLatencySeconds + 0.1);
        ASSERT_TRUE(manager()->isRewardedVideoAvailable());
    }
    void RunSeconds(double seconds) { engine().Run(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    LocalServices& local() { return *local_; }
    AdsSimulator& sdk() { return local_->ads(); }
    AdMediationManager* manager() { return shared().AdMediationManager.Instance.Get(); }
    AppOpenAdController* appOpen() { return shared().AppOpenAdController.instance.Get(); }
    SceneObject* Object(const std::string& path) { return scene().FindObject(path); }
    bool IsActive(const Ref<SceneObject>& object) { return object && object->activeSelf(); }

    int Count(AdEventKind kind, AdFormat format = AdFormat::Rewarded) const {
        const std::vector<AdEventRecord> records = local_->ads().events().Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const AdEventRecord& r) {
            return r.kind == kind && r.format == format;
        }));
    }
    std::vector<AdEventRecord> Records(AdEventKind kind, AdFormat format = AdFormat::Rewarded) const {
        std::vector<AdEventRecord> out;
        for (const AdEventRecord& r : local_->ads().events().Records())
            if (r.kind == kind && r.format == format) out.push_back(r);
        return out;
    }
    int Lines(const std::string& text) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(),
                                               [&](const LogLine& l) { return l.text == text; }));
    }
    // The log from `from` on, texts only.
    std::vector<std::string> LinesSince(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < logLines.size(); ++i) out.push_back(logLines[i].text);
        return out;
    }

    ServiceSettings settings = QuickAdSettings();
    RewardButton* button = nullptr;

private:
    LocalServices* local_ = nullptr;
};

}  // namespace sf
