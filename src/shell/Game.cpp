/*
 * Assembles a game in order of dependency: the store, the engine, the world's links to store and
 * shared state, then types and start-up hooks.
 */
#include "shell/Game.h"

#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/StartupHooks.h"
#include "platform/store/PrefStore.h"
#include "shell/RegisterGameTypes.h"

namespace sf {

Game::Game(GameOptions options) {
    if (options.store) {
        store_ = options.store;
    } else {
        // The owned store is reached through store_ as well, so later code need not ask who owns
        // it.
        ownedStore_ = PrefStore::OpenInMemory();
        store_ = ownedStore_.get();
    }
    engine_ = BuildEngine({std::move(options.assets), std::move(options.clock), options.seed});
    World& world = engine_->world();
    world.Set(store_);
    world.AttachShared(&shared_);
    RegisterGameTypes();
    RegisterGameStartup(world);
}

Game::~Game() = default;

void Game::RunStartupHooks() { world().startupHooks().RunOnce(); }

}  // namespace sf
