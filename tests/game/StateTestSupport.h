#pragma once
// The base of every game fixture: one whole game (sf::Game: the engine with
// every platform system, the game's types and its shared state) on the
// headless clock, the fixture assets under tests/fixtures, an in-memory store
// the fixture keeps across restarts, and the log captured. Nothing needs
// resetting: each test gets a fresh game.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "shell/Game.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {

inline std::filesystem::path FixtureAssets() {
    return std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "tests" / "fixtures";
}
inline std::string GameFixture(const std::string& name) {
    return (FixtureAssets() / "game" / name).string();
}

struct LogLine {
    LogLevel level;
    std::string text;
};

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(std::optional<uint64_t> seed = std::nullopt,
                      std::filesystem::path assets = FixtureAssets())
        : seed_(seed), assets_(std::move(assets)) {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            logLines.push_back({level, std::string(text)});
        });
        StartGame();
    }
    ~GameTest() override {
        game_.reset();
        Log::SetSink({});
    }

    // The app closes and opens again on the same store: a fresh game with
    // fresh shared state (subscriptions to the old one are gone with it).
    void RestartGame() {
        game_.reset();
        StartGame();
    }

    Game& game() { return *game_; }
    Engine& engine() { return game_->engine(); }
    World& world() { return game_->world(); }
    Scene& scene() { return game_->scene(); }
    SharedState& shared() { return game_->shared(); }
    PrefStore& store() { return *store_; }
    PrefKeys prefs() { return PrefKeys(world()); }

    std::string Load(const std::string& fixture) { return engine().Scenes().LoadNow(GameFixture(fixture)); }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const LogLine& l : logLines)
            if (l.level == LogLevel::Error) out.push_back(l.text);
        return out;
    }
    // Requests of a sound the fixture's sound player does not know: each
    // leaves one error line, so they can be counted even where the single
    // audio source would merge them.
    int Requests(const std::string& sound) const {
        int n = 0;
        for (const std::string& line : ErrorLines())
            if (line == sound + "  AudioClip Not Found") ++n;
        return n;
    }

    std::vector<LogLine> logLines;

private:
    void StartGame() {
        GameOptions options;
        options.assets = assets_;
        options.seed = seed_;
        options.store = store_.get();
        game_ = std::make_unique<Game>(std::move(options));
    }

    std::optional<uint64_t> seed_;
    std::filesystem::path assets_;
    std::unique_ptr<PrefStore> store_ = PrefStore::OpenInMemory();
    std::unique_ptr<Game> game_;
};

}  // namespace sf
