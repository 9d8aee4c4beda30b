#pragma once
// One running game: the store in the data folder, the engine with every
// system, the local services and the first scene. Headless sessions use the
// fixed 1/60 s clock and manual service time, so a run repeats exactly.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/ServiceSettings.h"

namespace sf {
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

    Engine& engine() { return *engine_; }
    PrefStore& store() { return *store_; }
    LocalServices& services() { return *services_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<PrefStore> store_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<LocalServices> services_;
};

// The scene a session starts with when none is named.
std::string DefaultSceneName();

}  // namespace sf::app
