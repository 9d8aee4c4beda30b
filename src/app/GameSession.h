#pragma once
// One running game in the data folder: its store, the game (engine, systems,
// shared state) built on it, the local services and the first scene.
// Headless sessions use the fixed 1/60 s clock and manual service time, so
// a run repeats exactly. Sessions are independent: several may run at once
// on different threads (each on its own data folder).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/ServiceSettings.h"

namespace sf {
class Game;
class DataDirLock;
class PrefStore;
class LocalServices;
}  // namespace sf

namespace sf::app {

struct SessionOptions {
    std::string scene;  // name (assets/scenes) or a .json path; empty: build index 0
    std::optional<std::string> dataDir;
    uint64_t seed = 1;
    bool headless = true;
    ServiceSettings services;
    // Called once the store is open, before the scene loads, so an observer
    // installed here sees every write of the session (trace, run statistics).
    std::function<void(PrefStore&)> storeOpened;
};

struct SessionError {
    int exitCode;  // 1 runtime failure, 2 bad input
    std::string message;
};

class GameSession {
public:
    // Throws SessionError.
    explicit GameSession(const SessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine();
    Game& game() { return *game_; }
    PrefStore& store() { return *store_; }
    LocalServices& services() { return *services_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<DataDirLock> lock_;  // outlives the store it guards
    std::unique_ptr<PrefStore> store_;
    std::unique_ptr<Game> game_;
    LocalServices* services_ = nullptr;  // a part of the game's world
};

}  // namespace sf::app
