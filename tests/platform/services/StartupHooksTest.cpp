#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/StartupHooks.h"

namespace sf {
namespace {

class StartupHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartupHooks::Clear();
        Log::SetSink([this](LogLevel, std::string_view l) { logged.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink({});
        StartupHooks::Clear();
    }
    std::vector<std::string> ran, logged;
};

TEST_F(StartupHooksTest, EachHookRunsOnceInRegistrationOrder) {
    StartupHooks::Register([&] { ran.push_back("a"); });
    StartupHooks::Register([&] {
        ran.push_back("b");
        StartupHooks::Register([&] { ran.push_back("b's"); });  // same call
    });
    StartupHooks::RunOnce();
    StartupHooks::RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b's"}));
    StartupHooks::Register([&] { ran.push_back("late"); });
    StartupHooks::RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b's", "late"}));
    EXPECT_EQ(StartupHooks::RunCount(), 4);
}

TEST_F(StartupHooksTest, AThrowingHookIsLoggedAndTheRestStillRun) {
    StartupHooks::Register([] { throw std::runtime_error("boom"); });
    StartupHooks::Register([&] { ran.push_back("after"); });
    StartupHooks::RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
    StartupHooks::RunOnce();
    EXPECT_EQ(logged.size(), 1u) << "a failed hook counts as run";
}

TEST_F(StartupHooksTest, RearmRunsEveryHookAgainForTheNextEngine) {
    static StartupHook registered([] {});  // the static form compiles and registers
    StartupHooks::Register([&] { ran.push_back("x"); });
    StartupHooks::RunOnce();
    StartupHooks::Rearm();
    StartupHooks::RunOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"x", "x"}));
}

}  // namespace
}  // namespace sf
