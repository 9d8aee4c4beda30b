/*
 * Builds a session step by step, each step resting on the one before: data folder, lock, store,
 * game, services, build list, first scene. A step that fails throws SessionError, with code 1 for
 * the folder, lock or store and 2 for the build list or scene. The destructor does not run after
 * such a throw; the members already built are released by their own destructors.
 */
#include "app/GameSession.h"

#include <algorithm>

#include "platform/engine/SceneManager.h"
#include "platform/services/LocalServices.h"
#include "platform/store/DataDir.h"
#include "platform/store/DataDirLock.h"
#include "platform/store/PrefStore.h"
#include "shell/Game.h"

namespace sf::app {

GameSession::GameSession(const SessionOptions& options) {
    dataDir_ = ResolveDataDir(options.dataDir);
    std::string error;
    if (dataDir_.empty()) throw SessionError{1, "no data folder: give --data-dir or set HOME"};
    if (!PrepareDataDir(dataDir_, &error)) throw SessionError{1, error};
    // The lock comes before the store, so the store is opened only by a session that holds the
    // folder.
    lock_ = DataDirLock::Acquire(dataDir_, &error);
    if (!lock_) throw SessionError{1, error};
    store_ = PrefStore::Open(dataDir_, &error);
    if (!store_) throw SessionError{1, error};
    // Runs before the game exists, so whatever the callback does to the store is in place when the
    // game is created.
    if (options.storeOpened) options.storeOpened(*store_);

    GameOptions go;
    if (options.headless) {
        go.clock = std::make_unique<HeadlessClock>();
    } else {
        go.clock = std::make_unique<RealClock>();
    }
    go.seed = options.seed;
    // The game gets a plain pointer; store_ keeps the ownership and has to outlive game_.
    go.store = store_.get();
    game_ = std::make_unique<Game>(std::move(go));

    std::shared_ptr<ServiceClock> serviceClock;
    if (options.headless) {
        serviceClock = std::make_shared<ManualServiceClock>();
    } else {
        serviceClock = std::make_shared<SteadyServiceClock>();
    }
    // Installed before a scene is loaded, because components look services up as early as Awake,
    // as AppOpenAdController does.
    services_ = &engine().Install<LocalServices>(options.services, dataDir_, serviceClock);

    SceneManager& scenes = engine().Scenes();
    std::string buildError = scenes.LoadBuildList(engine().world().assets.Root() / "scenes" / "build.json");
    if (!buildError.empty()) throw SessionError{2, buildError};
    game_->RunStartupHooks();

    // Unnamed, a session starts where the app does: at build index 0.
    if (options.scene.empty() && scenes.BuildList().empty()) throw SessionError{2, "the build list names no scene"};
    std::string scene = options.scene.empty() ? scenes.BuildList().front() : options.scene;
    std::string loadError = scenes.LoadNow(scene);
    if (!loadError.empty()) {
        // One line for the exit message; `validate` lists every problem.
        size_t lines = static_cast<size_t>(std::count(loadError.begin(), loadError.end(), '\n'));
        // A text of three lines holds two line breaks, so the message keeps the first line and
        // adds "and 2 more".
        std::string first = loadError.substr(0, loadError.find('\n'));
        if (lines > 0) first += " (and " + std::to_string(lines) + " more; see shopfloor validate)";
        throw SessionError{2, "cannot load scene " + scene + ": " + first};
    }
}

// The game goes first (its scenes, then its world's parts, the services
// among them); the store it wrote to after it.
GameSession::~GameSession() { game_.reset(); }

Engine& GameSession::engine() { return game_->engine(); }

}  // namespace sf::app
