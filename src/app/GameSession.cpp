#include "app/GameSession.h"

#include <algorithm>

#include "platform/math/Random.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/Assets.h"
#include "platform/services/LocalServices.h"
#include "platform/services/StartupHooks.h"
#include "platform/store/DataDir.h"
#include "platform/store/PrefStore.h"
#include "shell/RegisterGameTypes.h"

namespace sf::app {

std::string DefaultSceneName() { return "CandyShop-Gameplay"; }

GameSession::GameSession(const SessionOptions& options) {
    dataDir_ = ResolveDataDir(options.dataDir);
    std::string error;
    if (dataDir_.empty()) throw SessionError{1, "no data folder: give --data-dir or set HOME"};
    if (!PrepareDataDir(dataDir_, &error)) throw SessionError{1, error};
    store_ = PrefStore::Open(dataDir_, &error);
    if (!store_) throw SessionError{1, error};
    PrefStore::SetCurrent(store_.get());
    if (options.storeOpened) options.storeOpened(*store_);

    RegisterPlatformTypes();
    RegisterGameTypes();
    Random::InitState(options.seed);

    std::unique_ptr<Clock> clock;
    if (options.headless) {
        clock = std::make_unique<HeadlessClock>();
    } else {
        clock = std::make_unique<RealClock>();
    }
    engine_ = std::make_unique<Engine>(std::move(clock));
    InstallPlatformSystems(*engine_);
    std::shared_ptr<ServiceClock> serviceClock;
    if (options.headless) {
        serviceClock = std::make_shared<ManualServiceClock>();
    } else {
        serviceClock = std::make_shared<SteadyServiceClock>();
    }
    services_ = std::make_unique<LocalServices>(options.services, dataDir_, serviceClock);
    engine_->AddSystem(services_.get());

    std::string buildError = engine_->Scenes().LoadBuildList(Assets::Root() / "scenes" / "build.json");
    if (!buildError.empty()) throw SessionError{2, buildError};
    StartupHooks::RunOnce();

    std::string scene = options.scene.empty() ? DefaultSceneName() : options.scene;
    std::string loadError = engine_->Scenes().LoadNow(scene);
    if (!loadError.empty()) {
        // One line for the exit message; `validate` lists every problem.
        size_t lines = static_cast<size_t>(std::count(loadError.begin(), loadError.end(), '\n'));
        std::string first = loadError.substr(0, loadError.find('\n'));
        if (lines > 0) first += " (and " + std::to_string(lines) + " more; see shopfloor validate)";
        throw SessionError{2, "cannot load scene " + scene + ": " + first};
    }
}

GameSession::~GameSession() {
    if (engine_) {
        engine_->RemoveSystem(services_.get());
        RemovePlatformSystems(*engine_);
    }
    engine_.reset();
    services_.reset();
    PrefStore::SetCurrent(nullptr);
}

}  // namespace sf::app
