#pragma once
// The shop-switching fixtures (tests/fixtures/game/shops): a whole game on
// the fixture store, and on demand the local services with their analytics
// writing analytics.jsonl into a folder of the test's own, which the
// test reads back line by line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/UiPress.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

inline std::string ShopsFixture(const std::string& name) {
    return GameFixture("shops/" + name);
}

class ShopsTest : public GameTest {
  protected:
    ShopsTest() {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("sf-shops-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
    }
    ~ShopsTest() override { std::filesystem::remove_all(dataDir_); }

    // The local services with analytics collecting (as the online services'
    // start leaves them); again after every restart.
    void InstallAnalytics() {
        LocalServices& local = engine().Install<LocalServices>(
            ServiceSettings{}, dataDir_, std::make_shared<ManualServiceClock>());
        local.analytics().StartDataCollection();
    }
    void RestartWithAnalytics() {
        RestartGame();
        InstallAnalytics();
    }

    // Loads a shop scene and runs its first frame (every Start).
    void Visit(const std::string& fixture) {
        ASSERT_EQ(engine().Scenes().LoadNow(ShopsFixture(fixture)), "") << fixture;
        engine().Tick();
    }
    // Leaves the shop for another scene: its components are disabled.
    void Leave() { ASSERT_EQ(engine().Scenes().LoadNow(ShopsFixture("elsewhere.json")), ""); }
    void RunSeconds(int seconds) { engine().Run(seconds * 60); }

    // Every recorded analytics event, oldest first.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dataDir_ / JsonlAnalytics::kFileName);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

    SceneObject* Obj(const std::string& path) { return scene().FindObject(path); }
    bool Active(const std::string& path) {
        SceneObject* o = UiPress::FindByPath(scene(), path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    int Wallet() { return store().GetInt("MoneyAmount", 0); }

  private:
    std::filesystem::path dataDir_;
};

}  // namespace sf
