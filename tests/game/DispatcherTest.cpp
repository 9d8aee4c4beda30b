// The main-thread queue: made by the game's start-up hook before any scene
// loads, one per game; posts from other threads run on the main thread in
// posting order in the next frame; posts made by a running action wait one
// more frame.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "shell/Game.h"
#include "state/Dispatcher.h"
#include "state/MainThreadQueue.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class DispatcherTest : public GameTest {
protected:
    // Each case runs on a fresh game, launched the way a session launches it.
    void SetUp() override {
        game().RunStartupHooks();
        ASSERT_NE(queue()._instance.Get(), nullptr);
        engine().Tick();
    }
    MainThreadQueue& queue() { return shared().Dispatcher; }
    std::vector<std::string> ran;
};

TEST_F(DispatcherTest, PostsFromAnotherThreadRunInOrderInTheNextFrame) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    MainThreadQueue& q = queue();  // taken on the main thread, as other threads must
    std::thread poster([&] {
        q.RunOnMainThread([&] { ran.push_back("first"); ranOn.push_back(std::this_thread::get_id()); });
        q.RunOnMainThread([&] { ran.push_back("second"); ranOn.push_back(std::this_thread::get_id()); });
    });
    poster.join();
    EXPECT_TRUE(ran.empty());
    engine().Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{main, main}));
    engine().Tick();
    EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST_F(DispatcherTest, ActionPostedByARunningActionRunsOneFrameLater) {
    queue().RunOnMainThread([&] {
        ran.push_back("outer");
        queue().RunOnMainThread([&] { ran.push_back("inner"); });
    });
    queue().RunOnMainThread([&] { ran.push_back("sibling"); });
    engine().Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "sibling"}));
    engine().Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "sibling", "inner"}));
}

TEST_F(DispatcherTest, ConcurrentPostersKeepTheirOwnOrderAndLoseNothing) {
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    MainThreadQueue& q = queue();
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                q.RunOnMainThread([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
        });
    // The main thread keeps running frames while they post.
    engine().Run(20);
    for (auto& p : posters) p.join();
    engine().Tick();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[static_cast<size_t>(t)].size(), static_cast<size_t>(kEach)) << t;
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
}

using DispatcherStartupTest = GameTest;

TEST_F(DispatcherStartupTest, TheStartupHookCreatesTheQueueBeforeAnySceneLoads) {
    MainThreadQueue& queue = shared().Dispatcher;
    EXPECT_EQ(queue._instance.Get(), nullptr) << "a fresh game has no queue object yet";
    game().RunStartupHooks();
    Dispatcher* instance = queue._instance.Get();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(scene().FindObject("Dispatcher"), instance->gameObject());
    game().RunStartupHooks();  // the hooks run once per launch
    EXPECT_EQ(scene().FindObjectsOfType<Dispatcher>().size(), 1u);
    bool ran = false;
    queue.RunOnMainThread([&] { ran = true; });
    engine().Tick();
    EXPECT_TRUE(ran);
}

TEST_F(DispatcherTest, OneQueueObjectSurvivesSceneLoads) {
    Dispatcher* first = queue()._instance.Get();
    EXPECT_EQ(Dispatcher::CreateInstance(world()), first);
    EXPECT_EQ(first->gameObject()->name(), "Dispatcher");
    ASSERT_EQ(Load("named_choco.json"), "");
    EXPECT_EQ(queue()._instance.Get(), first);
    queue().RunOnMainThread([&] { ran.push_back("after load"); });
    engine().Tick();
    EXPECT_EQ(ran, std::vector<std::string>{"after load"});
}

// Two games in one process: a post reaches the queue of its own game only.
TEST_F(DispatcherTest, EachGameDrainsOnlyItsOwnQueue) {
    GameOptions options;
    options.assets = FixtureAssets();
    Game other(std::move(options));
    other.RunStartupHooks();
    queue().RunOnMainThread([&] { ran.push_back("here"); });
    other.shared().Dispatcher.RunOnMainThread([&] { ran.push_back("there"); });
    engine().Tick();
    EXPECT_EQ(ran, std::vector<std::string>{"here"});
    EXPECT_EQ(other.shared().Dispatcher.PendingCount(), 1u);
    other.engine().Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"here", "there"}));
}

}  // namespace
}  // namespace sf
