#pragma once
// One game: the engine with every platform system, the game's component
// types, its store and its shared state, made in one place for the
// executable, the tests and the benchmarks. Games are independent of each
// other: two may run side by side on two threads.
//
// The shared state is declared before the engine, so it outlives the
// scenes whose components unsubscribe from its slots when they go.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/scene/AssetLibrary.h"
#include "state/SharedState.h"

namespace sf {

class PrefStore;

struct GameOptions {
    std::filesystem::path assets = AssetLibrary::DefaultRoot();
    // Null: the headless clock, a fixed 1/60 s a frame.
    std::unique_ptr<Clock> clock;
    // The game's random seed; unset keeps the stream's default seed.
    std::optional<uint64_t> seed;
    // Not owned; must outlive the game. Null: an in-memory store the game owns.
    PrefStore* store = nullptr;
};

class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();  // where PrefStore is complete
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    Scene& scene() { return engine_->ActiveScene(); }
    SharedState& shared() { return shared_; }
    PrefStore& store() { return *store_; }

    // The start-up hooks (the main-thread queue among them), once, before
    // the first scene of a launch loads.
    void RunStartupHooks();

private:
    std::unique_ptr<PrefStore> ownedStore_;
    PrefStore* store_;
    SharedState shared_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace sf
