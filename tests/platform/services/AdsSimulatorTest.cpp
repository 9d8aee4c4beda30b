// The advertising simulator: what each ads mode does, in what order, on
// which thread, and what closing early costs. Driven by a manual clock; one
// test runs on the wall clock to cover the real thread path.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/AdsSimulator.h"

namespace sf {
namespace {

using Trace = std::vector<std::string>;
using Kinds = std::vector<AdEventKind>;
using K = AdEventKind;

// What the game would see, in arrival order (events come from the SDK thread).
class Watcher {
public:
    // Runs on the simulator's thread when an ad event arrives, while the test thread may be
    // reading the trace, hence the lock.
    void Note(std::string s) {
        std::lock_guard lock(mutex_);
        trace_.push_back(std::move(s));
    }
    // Returns a copy made under the lock, so the caller can compare or iterate without holding it.
    Trace trace() const {
        std::lock_guard lock(mutex_);
        return trace_;
    }
    // Turns each event into one line of text, so a test can compare content and order in a single
    // check. There is no handler for loading, as an ad can be watched only once it exists.
    void Watch(FullScreenAd& ad) {
        ad.events.opened.Subscribe(this, [this] { Note("opened"); });
        ad.events.impressionRecorded.Subscribe(this, [this] { Note("impression"); });
        ad.events.paid.Subscribe(this, [this](const AdValue& v) {
            Note("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
        ad.events.clicked.Subscribe(this, [this] { Note("clicked"); });
        ad.events.closed.Subscribe(this, [this] { Note("closed"); });
        ad.events.failedToOpen.Subscribe(this, [this](const AdError& e) { Note("failed: " + e.ToString()); });
    }

private:
    mutable std::mutex mutex_;
    Trace trace_;
};

// Runs a simulator on a manual clock, so latencies pass only when a test calls Step. The simulator
// is null until Make is called, which lets each test choose its settings first.
class AdsSimulatorTest : public ::testing::Test {
protected:
    // The three lengths differ, so a callback tied to the wrong one would arrive at a visibly
    // wrong time.
    static ServiceSettings Settings(AdsMode mode) {
        ServiceSettings s;
        s.adsMode = mode;
        s.initLatencySeconds = 0.5;
        s.loadLatencySeconds = 1.0;
        s.showDurationSeconds = 5.0;
        return s;
    }
    // Reachability is handed over by pointer, so a test can change it after the simulator is
    // built.
    void Make(const ServiceSettings& s) { ads = std::make_unique<AdsSimulator>(s, clock, &reach); }
    // Work runs on the simulator's thread, so moving the clock is not enough: without the wait,
    // the checks that follow would race with it. Step(0) moves no time and just lets work already
    // due finish.
    void Step(double seconds) {
        clock->Advance(seconds);
        ads->WaitUntilIdle();
    }
    // Loads a rewarded ad and waits out the latency; null on failure.
    std::shared_ptr<FullScreenAd> LoadRewarded(std::optional<AdError>* error = nullptr,
                                               const std::string& unit = "local-rewarded-1") {
        std::shared_ptr<FullScreenAd> loaded;
        // The callback writes to locals by reference. That holds because the step below covers the
        // one-second load latency and waits for the simulator before this function returns.
        ads->LoadRewardedAd(unit, AdRequest{}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
            loaded = std::move(ad);
            if (error) *error = e;
            // Subscribing inside the load callback puts the handlers in place before the test gets
            // the ad and can show it.
            if (loaded) watcher.Watch(*loaded);
        });
        Step(1.0);
        return loaded;
    }
    FullScreenAd::RewardCallback CountRewards() {
        return [this](const Reward& r) {
            // Note takes and releases the watcher's own mutex before rewardMutex is locked, so the
            // two are not held together here.
            watcher.Note("reward " + r.type);
            std::lock_guard lock(rewardMutex);
            ++rewards;
            rewardThread = std::this_thread::get_id();
        };
    }

    std::shared_ptr<ManualServiceClock> clock = std::make_shared<ManualServiceClock>();
    NetworkReachability reach{true};
    Watcher watcher;
    std::mutex rewardMutex;
    int rewards = 0;
    std::thread::id rewardThread;
    // Declared last so that it is destroyed first: its thread calls into the watcher and the
    // reward fields, which have to outlive it.
    std::unique_ptr<AdsSimulator> ads;
};

// One row of the mode table. An empty loadError means the load should succeed and the ad is then
// shown; otherwise the trace stays empty, because there was no ad to subscribe to.
struct ModeCase {
    const char* name;
    AdsMode mode;
    Kinds kinds;   // the simulator's record after load, show and the video's length
    Trace trace;   // what the game's handlers and reward callback saw
    std::optional<AdErrorCode> loadError;
};
// Found by gtest through argument lookup, so a failing case is reported by its name and not as raw
// bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class EachAdsMode : public AdsSimulatorTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EachAdsMode, LoadShowAndWatchToTheEnd) {
    const ModeCase& c = GetParam();
    Make(Settings(c.mode));
    std::optional<AdError> error;
    std::shared_ptr<FullScreenAd> ad = LoadRewarded(&error);
    // A null ad and an expected error have to go together. The assertion also stops the test
    // before a null ad could be used in the branch below.
    ASSERT_EQ(ad == nullptr, c.loadError.has_value());
    if (c.loadError) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, *c.loadError);
    } else {
        EXPECT_TRUE(ad->CanShowAd());
        ad->Show(CountRewards());
        // Checked before any Step, so the ad has to count as used from the Show call itself, not
        // from when the simulator presents it.
        EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
        // Lets the simulator present the ad at the current time; the next step then covers the
        // five-second showing.
        Step(0);
        Step(5.0);
    }
    EXPECT_EQ(ads->events().Kinds(), c.kinds);
    EXPECT_EQ(watcher.trace(), c.trace);
    EXPECT_FALSE(ads->FullScreen());
}

// The fill row fixes the order at the end of a video: the reward comes before the close. In the
// fail-show row the load succeeds and the failure appears only on showing, so neither an
// impression nor a payment is recorded. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Modes, EachAdsMode,
    ::testing::Values(
        ModeCase{"Fill", AdsMode::Fill,
                 {K::Loaded, K::Displayed, K::Impression, K::Paid, K::RewardReceived, K::Hidden},
                 {"opened", "impression", "paid 1000 XXX", "reward local-reward", "closed"},
                 std::nullopt},
        ModeCase{"NoFill", AdsMode::NoFill, {K::LoadFailed}, {}, AdErrorCode::NoFill},
        ModeCase{"Offline", AdsMode::Offline, {K::LoadFailed}, {}, AdErrorCode::NetworkError},
        ModeCase{"FailLoad", AdsMode::FailLoad, {K::LoadFailed}, {}, AdErrorCode::Internal},
        ModeCase{"FailShow", AdsMode::FailShow,
                 {K::Loaded, K::DisplayFailed},
                 {"failed: Code: 7, Message: The ad could not be presented (local setting fail-show)."},
                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsSimulatorTest, InitReportsEveryAdapterStubInOrderAfterTheLatency) {
    ServiceSettings s = Settings(AdsMode::Fill);
    // The adapter that is off sits between two ready ones, so leaving it out or moving it would
    // shift the entries checked below.
    s.adapters = {{"a-ready", true}, {"b-off", false}, {"c-ready", true}};
    Make(s);
    InitializationStatus status;
    ads->Initialize([&](const InitializationStatus& st) { status = st; });
    // Just short of the 0.5 second latency; the next step of 0.01 reaches it.
    Step(0.49);
    EXPECT_TRUE(status.empty());
    Step(0.01);
    ASSERT_EQ(status.size(), 3u);
    EXPECT_EQ(status[0].name, "a-ready");
    EXPECT_EQ(status[0].state, AdapterState::Ready);
    EXPECT_EQ(status[1].state, AdapterState::NotReady);
    EXPECT_EQ(status[2].name, "c-ready");
}

TEST_F(AdsSimulatorTest, LoadAnswersOnlyOnceTheLatencyHasPassed) {
    Make(Settings(AdsMode::Fill));
    bool loaded = false;
    ads->LoadRewardedAd("local-rewarded-1", {}, [&](auto ad, auto) { loaded = ad != nullptr; });
    // One millisecond short of the one-second latency, so an answer given early would be caught.
    Step(0.999);
    EXPECT_FALSE(loaded);
    Step(0.001);
    EXPECT_TRUE(loaded);
}

TEST_F(AdsSimulatorTest, RewardArrivesOnTheSimulatorThread) {
    Make(Settings(AdsMode::Fill));
    std::thread::id loadThread;
    ads->LoadRewardedAd("local-rewarded-1", {}, [&](std::shared_ptr<FullScreenAd> ad, auto) {
        loadThread = std::this_thread::get_id();
        // Show is called from inside the load callback, so this also covers a call back into the
        // simulator from its own thread.
        ad->Show(CountRewards());  // as the game may, from the SDK thread
    });
    // This step loads the ad and calls Show from the callback; the next one runs the video to its
    // end.
    Step(1.0);
    Step(5.0);
    ASSERT_EQ(rewards, 1);
    EXPECT_NE(rewardThread, std::this_thread::get_id());
    EXPECT_EQ(rewardThread, ads->ThreadId());
    EXPECT_EQ(loadThread, ads->ThreadId());
}

TEST_F(AdsSimulatorTest, ClosingEarlyHidesTheAdWithoutReward) {
    Make(Settings(AdsMode::Fill));
    std::shared_ptr<FullScreenAd> ad = LoadRewarded();
    ASSERT_TRUE(ad);
    ad->Show(CountRewards());
    Step(2.0);
    std::optional<FullScreenView> view = ads->FullScreen();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->format, AdFormat::Rewarded);
    // Two of the five seconds have passed, which leaves three.
    EXPECT_DOUBLE_EQ(view->remainingSeconds(), 3.0);
    ads->ClickFullScreen();
    ads->CloseFullScreen();
    Step(0);
    EXPECT_FALSE(ads->FullScreen());
    Step(10.0);  // past the video's end: the pending finish must find nothing
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads->events().Kinds(), (Kinds{K::Loaded, K::Displayed, K::Impression, K::Paid, K::Clicked, K::Hidden}));
    EXPECT_EQ(watcher.trace(), (Trace{"opened", "impression", "paid 1000 XXX", "clicked", "closed"}));
}

TEST_F(AdsSimulatorTest, ShowFailuresUseTheAdUp) {
    Make(Settings(AdsMode::Fill));
    std::shared_ptr<FullScreenAd> first = LoadRewarded();
    // Every load moves the clock on by a second, so all the ads are loaded before the first Show;
    // otherwise the later loads would eat into its five seconds.
    std::shared_ptr<FullScreenAd> second = LoadRewarded();
    std::shared_ptr<FullScreenAd> third = LoadRewarded();
    std::shared_ptr<FullScreenAd> empty = LoadRewarded(nullptr, "");
    EXPECT_FALSE(empty) << "an empty ad unit is an invalid request";
    first->Show(CountRewards());
    second->Show(CountRewards());  // first still on screen
    // The first ad is still on screen here, yet the expected error is code 4, already shown, and
    // not code 5, another ad showing. The check on the ad itself therefore wins over the check on
    // the screen.
    first->Show(CountRewards());   // again
    third->Destroy();
    third->Show(CountRewards());
    Step(0);
    Step(5.0);
    // Four Show calls were made with a reward callback, but only the first one got an ad on
    // screen.
    EXPECT_EQ(rewards, 1);
    const Trace t = watcher.trace();
    EXPECT_EQ(std::count(t.begin(), t.end(), "failed: Code: 5, Message: Another ad is showing."), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "failed: Code: 4, Message: The ad has already been shown."), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "closed"), 1) << "a destroyed ad raises nothing";
    // The second ad never reached the screen, but its failed Show used it up, so it can't be tried
    // again after the first closes.
    EXPECT_FALSE(second->CanShowAd());
}

TEST_F(AdsSimulatorTest, UnreachableNetworkFailsLoadsInFillMode) {
    Make(Settings(AdsMode::Fill));
    // Fill mode would otherwise deliver an ad; the change is made after Make and still has to
    // count for the next load.
    reach.SetReachable(false);
    std::optional<AdError> error;
    EXPECT_FALSE(LoadRewarded(&error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdErrorCode::NetworkError);
}

TEST_F(AdsSimulatorTest, AppOpenAdShowsForItsLengthAndNeverRewards) {
    Make(Settings(AdsMode::Fill));
    std::shared_ptr<FullScreenAd> ad;
    ads->LoadAppOpenAd("local-app-open-1", {}, [&](auto a, auto) { ad = a; });
    Step(1.0);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format(), AdFormat::AppOpen);
    EXPECT_NE(ad->ResponseInfo().find("local-app-open-1"), std::string::npos);
    // A reward callback is passed on purpose: the zero below then shows that this format leaves it
    // uncalled, not that none was given.
    ad->Show(CountRewards());
    Step(5.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads->events().Kinds(), (Kinds{K::Loaded, K::Displayed, K::Impression, K::Paid, K::Hidden}));
}

TEST_F(AdsSimulatorTest, AppStateChangesReachSubscribersOnTheSdkThread) {
    Make(Settings(AdsMode::Fill));
    std::vector<AppState> seen;
    std::thread::id thread;
    ads->appStateChanged().Subscribe(this, [&](AppState s) {
        seen.push_back(s);
        thread = std::this_thread::get_id();
    });
    // Both notices are sent from the test thread; Step(0) waits until the simulator's thread has
    // delivered them, in the order sent.
    ads->NotifyAppState(AppState::Background);
    ads->NotifyAppState(AppState::Foreground);
    Step(0);
    EXPECT_EQ(seen, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_EQ(thread, ads->ThreadId());
}

TEST_F(AdsSimulatorTest, AnAdOutlivingItsSimulatorIsHarmless) {
    Make(Settings(AdsMode::Fill));
    std::shared_ptr<FullScreenAd> ad = LoadRewarded();
    ASSERT_TRUE(ad);
    // No Step follows, so this load is still waiting for its latency when the simulator is
    // destroyed, and its callback must not run.
    ads->LoadRewardedAd("local-rewarded-1", {}, [](auto, auto) { FAIL() << "dropped with the simulator"; });
    ads.reset();
    EXPECT_FALSE(ad->CanShowAd());
    std::vector<std::string> logged;
    // The sink writes to a local vector, so it is taken out again right after the one call under
    // test.
    Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    ad->Show(CountRewards());
    Log::SetSink({});
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(logged.size(), 1u);
}

// The wall-clock path: real latencies, the worker sleeping and waking by itself.
TEST(AdsSimulatorRealClock, RewardArrivesOnItsOwnThread) {
    ServiceSettings s;
    s.initLatencySeconds = 0.01;
    s.loadLatencySeconds = 0.01;
    s.showDurationSeconds = 0.02;
    AdsSimulator ads(s, std::make_shared<SteadyServiceClock>());
    std::mutex m;
    std::condition_variable cv;
    bool closed = false;
    std::thread::id rewardThread;
    ads.LoadRewardedAd("local-rewarded-1", {}, [&](std::shared_ptr<FullScreenAd> ad, auto) {
        ASSERT_TRUE(ad);
        // Closing is the event to wait for because the reward comes before it, so rewardThread is
        // already set when the wait ends. The handler is added before Show so that the event can't
        // be missed.
        ad->events.closed.Subscribe(&ads, [&] {
            std::lock_guard lock(m);
            closed = true;
            cv.notify_all();
        });
        ad->Show([&](const Reward&) {
            std::lock_guard lock(m);
            rewardThread = std::this_thread::get_id();
        });
    });
    std::unique_lock lock(m);
    // The load and the showing take about 0.03 seconds together; the 20 seconds only bound a hang.
    // The predicate also covers an ad that closed before the wait began.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return closed; }));
    EXPECT_EQ(rewardThread, ads.ThreadId());
    EXPECT_NE(rewardThread, std::this_thread::get_id());
}

}  // namespace
}  // namespace sf
