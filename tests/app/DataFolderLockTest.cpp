// One game per data folder: a second game on a folder in use is refused by
// name before it reads or writes the store, and the folder is free again
// once the first game has gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "app/GameSession.h"
#include "platform/store/PrefStore.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

SessionOptions On(const test::TempDir& dir) {
    SessionOptions o;
    o.scene = test::FixturePath("walk.json");
    o.dataDir = dir.path().string();
    o.headless = true;
    return o;
}

TEST(DataFolderLock, ASecondGameOnTheSameFolderIsRefused) {
    test::TempDir dir;
    std::optional<GameSession> first(std::in_place, On(dir));
    first->store().SetInt("MoneyAmount", 70);
    try {
        GameSession second(On(dir));
        FAIL() << "a second game opened the folder";
    } catch (const SessionError& e) {
        EXPECT_EQ(e.exitCode, 1);
        EXPECT_THAT(e.message, ::testing::HasSubstr("is in use by another game (process " +
                                                    std::to_string(getpid()) + ")"));
    }
    EXPECT_EQ(first->store().GetInt("MoneyAmount"), 70) << "the refusal touched nothing";
    first.reset();
    GameSession again(On(dir));
    EXPECT_EQ(again.store().GetInt("MoneyAmount"), 70);
}

// Across processes too, as a player starting the game twice would.
TEST(DataFolderLock, AnotherProcessIsToldWhyAndExitsOne) {
    test::TempDir dir;
    GameSession running(On(dir));
    const test::Outcome o = test::RunShopfloor(
        {"run", "--headless", "--seconds", "1", "--data-dir", dir.path().string()});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_THAT(o.err, ::testing::HasSubstr("is in use by another game"));
}

}  // namespace
}  // namespace sf::app
