// The main-thread queue: posts from other threads run on the main thread in
// posting order in the next frame; posts made by a running action wait one
// more frame.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/services/StartupHooks.h"
#include "state/Dispatcher.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class DispatcherTest : public StateTest {
protected:
    void SetUp() override {
        ASSERT_NE(Dispatcher::CreateInstance(), nullptr);
        engine->Tick();
    }
    std::vector<std::string> ran;
};

TEST_F(DispatcherTest, PostsFromAnotherThreadRunInOrderInTheNextFrame) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        Dispatcher::RunOnMainThread([&] { ran.push_back("first"); ranOn.push_back(std::this_thread::get_id()); });
        Dispatcher::RunOnMainThread([&] { ran.push_back("second"); ranOn.push_back(std::this_thread::get_id()); });
    });
    poster.join();
    EXPECT_TRUE(ran.empty());
    engine->Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{main, main}));
    engine->Tick();
    EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(DispatcherTest, ActionPostedByARunningActionRunsOneFrameLater) {
    Dispatcher::RunOnMainThread([&] {
        ran.push_back("outer");
        Dispatcher::RunOnMainThread([&] { ran.push_back("inner"); });
    });
    Dispatcher::RunOnMainThread([&] { ran.push_back("sibling"); });
    engine->Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "sibling"}));
    engine->Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "sibling", "inner"}));
}

TEST_F(DispatcherTest, ConcurrentPostersKeepTheirOwnOrderAndLoseNothing) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                Dispatcher::RunOnMainThread([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
        });
    // The main thread keeps running frames while they post.
    engine->Run(20);
    for (auto& p : posters) p.join();
    engine->Tick();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[static_cast<size_t>(t)].size(), static_cast<size_t>(kEach)) << t;
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
}

TEST(DispatcherStartupTest, TheStartupHookCreatesTheQueueBeforeAnySceneLoads) {
    Engine engine;
    EXPECT_EQ(Dispatcher::Instance(), nullptr);
    StartupHooks::Rearm();
    StartupHooks::RunOnce();
    Dispatcher* queue = Dispatcher::Instance();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(engine.ActiveScene().FindObject("Dispatcher"), queue->gameObject());
    bool ran = false;
    Dispatcher::RunOnMainThread([&] { ran = true; });
    engine.Tick();
    EXPECT_TRUE(ran);
}

TEST_F(DispatcherTest, OneQueueObjectSurvivesSceneLoads) {
    Dispatcher* first = Dispatcher::Instance();
    EXPECT_EQ(Dispatcher::CreateInstance(), first);
    EXPECT_EQ(first->gameObject()->name(), "Dispatcher");
    ASSERT_EQ(Load("named_choco.json"), "");
    EXPECT_EQ(Dispatcher::Instance(), first);
    Dispatcher::RunOnMainThread([&] { ran.push_back("after load"); });
    engine->Tick();
    EXPECT_EQ(ran, std::vector<std::string>{"after load"});
}

}  // namespace
}  // namespace sf
