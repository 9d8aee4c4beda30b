// Start-up hooks belong to one world: registered there, run there once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/services/StartupHooks.h"

namespace sf {
namespace {

class StartupHooksTest : public ::testing::Test {
protected:
    StartupHooksTest() {
        // The constructor body runs after the members are built, so logged exists before a line
        // can reach it.
        Log::SetSink([this](LogLevel, std::string_view l) { logged.emplace_back(l); });
    }
    // The sink holds this, so it is replaced here, before the members it writes to are destroyed.
    ~StartupHooksTest() override { Log::SetSink({}); }

    Engine engine;
    // Must stay below engine: members are built in order of declaration, and this reference comes
    // from the engine.
    StartupHooks& hooks = engine.Install<StartupHooks>();
    std::vector<std::string> ran, logged;
};

TEST_F(StartupHooksTest, EachHookRunsOnceInRegistrationOrderWithItsWorld) {
    std::vector<World*> worlds;
    hooks.Register([&](World& w) {
        worlds.push_back(&w);
        ran.push_back("a");
    });
    hooks.Register(nullptr);  // ignored
    hooks.Register([&](World& w) {
        ran.push_back("b");
        // Registers from inside a running hook, so the list grows during the pass. The new hook
        // must land behind "b" and still run before RunOnce returns.
        w.startupHooks().Register([&](World&) { ran.push_back("b's"); });  // same call
    });
    hooks.RunOnce();
    hooks.RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b's"}));
    // A finished pass does not close the list: a later hook waits for the next RunOnce, which runs
    // it without repeating the earlier ones.
    hooks.Register([&](World&) { ran.push_back("late"); });
    hooks.RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b's", "late"}));
    // Counts hooks, not passes: a, b, b's and late make 4, though RunOnce was called three times
    // and a null hook was registered.
    EXPECT_EQ(hooks.RunCount(), 4);
    EXPECT_EQ(worlds, (std::vector<World*>{&engine.world()}));
}

TEST_F(StartupHooksTest, AThrowingHookIsLoggedAndTheRestStillRun) {
    // Registered first, so that "after" can run only if the exception is caught inside the pass.
    hooks.Register([](World&) { throw std::runtime_error("boom"); });
    hooks.Register([&](World&) { ran.push_back("after"); });
    hooks.RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
    hooks.RunOnce();
    EXPECT_EQ(logged.size(), 1u) << "a failed hook counts as run";
    EXPECT_EQ(hooks.RunCount(), 2);
}

// Two games in one process: neither runs, nor counts, the other's hooks.
TEST_F(StartupHooksTest, EachWorldRunsOnlyItsOwnHooks) {
    Engine other;
    StartupHooks& otherHooks = other.Install<StartupHooks>();
    // Compares addresses, so the text pushed tells which world the hook was handed.
    hooks.Register([&](World& w) { ran.push_back(&w == &engine.world() ? "mine" : "wrong world"); });
    // Runs the second world while the first has a hook waiting, which must neither run nor be
    // counted here.
    otherHooks.RunOnce();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(otherHooks.RunCount(), 0);

    // This registry has already had an empty pass, which must not stop it from running hooks added
    // later.
    otherHooks.Register([&](World& w) { ran.push_back(&w == &other.world() ? "other's" : "wrong world"); });
    hooks.RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"mine"}));
    otherHooks.RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"mine", "other's"}));
    EXPECT_EQ(hooks.RunCount(), 1);
    EXPECT_EQ(otherHooks.RunCount(), 1);

    // A world made afterwards starts with nothing registered or run.
    Engine fresh;
    StartupHooks& freshHooks = fresh.Install<StartupHooks>();
    freshHooks.RunOnce();
    EXPECT_EQ(freshHooks.RunCount(), 0);
    EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
}  // namespace sf
