// Timed routines and delayed calls, frame by frame at 60 fps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {
namespace {

// Logs each event with the frame it happened in, such as "end@31", so one comparison of the log
// checks both order and timing.
class Waiter : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    int fired = 0;

    void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(world().time.frameCount)); }
    void Fire() { ++fired; Note("fire"); }
    // Schedules more from inside a delayed call.
    void Chain() {
        Note("chain");
        Invoke("Fire", 0);
        Invoke("Fire", 0.1f);
    }
    // Invoke looks operations up by the names registered here. A name that is not registered
    // schedules nothing.
    static void Describe(TypeBuilder<Waiter>& t) {
        t.Name("Waiter").Op("Fire", &Waiter::Fire).Op("Chain", &Waiter::Chain);
    }

    Routine Seconds(float s) {
        Note("begin");
        co_await WaitForSeconds(s);
        Note("end");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        Note("real");
    }
    Routine Frames() {
        co_await NextFrame();
        Note("f1");
        co_await NextFrame();
        Note("f2");
    }
    Routine Until() {
        // The lambda reads flag through the component each time it is evaluated, so a test can
        // release the wait by setting the flag between frames.
        co_await WaitUntil([this] { return flag; });
        Note("until");
    }
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }
    Routine Parent() {
        // The child is started as a routine of its own and then awaited through its handle, so it
        // has already run up to its first wait when the parent suspends.
        RoutineHandle child = StartCoroutine(Seconds(0.05f));
        co_await child;
        Note("after-child");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    Waiter* w = nullptr;
    void SetUp() override {
        w = engine.ActiveScene().CreateObject("w")->AddComponent<Waiter>();
        // The tests begin after frame 1, at t = 1/60, and the frame numbers they expect count from
        // there.
        engine.Tick();  // frame 1
    }
};

TEST_F(RoutineTest, BodyRunsAtOnceUpToFirstWait) {
    w->StartCoroutine(w->Seconds(0.5f));
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin@1"}));
}

TEST_F(RoutineTest, WaitForSecondsResumesOnFirstFrameAfterTheTime) {
    w->StartCoroutine(w->Seconds(0.5f));  // started at t = 1/60
    engine.Run(29);
    // This is frame 30, where t = 30/60 is still one frame short of the due time, so only "begin"
    // is logged.
    EXPECT_EQ(w->log.size(), 1u);
    engine.Tick();  // frame 31: t = 31/60 = 1/60 + 0.5
    EXPECT_EQ(w->log.back(), "end@31");
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
    w->StartCoroutine(w->Seconds(0));
    EXPECT_EQ(w->log.size(), 1u);
    engine.Tick();
    EXPECT_EQ(w->log.back(), "end@2");
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealOnesDoNot) {
    engine.world().time.timeScale = 0;
    w->StartCoroutine(w->Seconds(0.1f));
    w->StartCoroutine(w->Real(0.1f));
    engine.Run(120);
    // The real-time wait of 0.1 s takes six frames, from frame 1 to 7, although scaled time stands
    // still.
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin@1", "real@7"}));
    engine.world().time.timeScale = 1;
    engine.Run(6);
    // No scaled time passed up to frame 121, so the whole 0.1 s was still to run: six more frames
    // lead to 127.
    EXPECT_EQ(w->log.back(), "end@127");
}

TEST_F(RoutineTest, NextFrameAndWaitUntil) {
    w->StartCoroutine(w->Frames());
    w->StartCoroutine(w->Until());
    engine.Run(3);
    // Set between frames 4 and 5, so the condition is first found true in frame 5.
    w->flag = true;
    engine.Tick();
    EXPECT_EQ(w->log, (std::vector<std::string>{"f1@2", "f2@3", "until@5"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    w->StartCoroutine(w->Parent());
    engine.Run(4);
    // The child's 0.05 s is three frames, ending in frame 4. The parent resumes one frame after
    // its child, not in the same one.
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin@1", "end@4", "after-child@5"}));
}

TEST_F(RoutineTest, StopsOnDeactivateAndDestroyButNotOnDisable) {
    w->StartCoroutine(w->Loop());
    w->SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(w->log.size(), 1u);  // disabled component: routine goes on
    w->gameObject()->SetActive(false);
    engine.Run(3);
    w->gameObject()->SetActive(true);
    engine.Run(3);
    EXPECT_EQ(w->log.size(), 1u);  // stopped for good
    // The first loop does not come back with the object, so a new one is needed to test Destroy.
    w->StartCoroutine(w->Loop());
    engine.ActiveScene().Destroy(w->gameObject());
    engine.Run(2);
    EXPECT_EQ(engine.world().routines.Count(), 0u);
}

TEST_F(RoutineTest, StopCoroutineByHandle) {
    RoutineHandle h = w->StartCoroutine(w->Loop());
    engine.Tick();
    EXPECT_TRUE(h.IsRunning());
    w->StopCoroutine(h);
    // The handle reports the stop at once, without waiting for a tick.
    EXPECT_FALSE(h.IsRunning());
    engine.Run(2);
    EXPECT_EQ(w->log.size(), 1u);
}

// ---- delayed calls ----

TEST_F(RoutineTest, InvokeAfterDelayAndRepeatAtItsRate) {
    w->Invoke("Fire", 0.1f);                 // due at t = 1/60 + 0.1 → frame 7
    w->InvokeRepeating("Fire", 0.5f, 0.25f);  // frames 31, 46, 61
    engine.Run(60);
    EXPECT_EQ(w->log, (std::vector<std::string>{"fire@7", "fire@31", "fire@46", "fire@61"}));
    EXPECT_TRUE(w->IsInvoking("Fire"));
    w->CancelInvoke("Fire");
    EXPECT_FALSE(w->IsInvoking("Fire"));
    engine.Run(30);
    // The next repeat would have fallen on frame 76, within these 30 frames, so a count of 4 shows
    // that the cancel took hold.
    EXPECT_EQ(w->fired, 4);
}

TEST_F(RoutineTest, ZeroDelayFiresNextFrameBeforeUpdate) {
    struct Order : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        void Ping() { log->push_back("ping"); }
        static void Describe(TypeBuilder<Order>& t) { t.Name("Order").Op("Ping", &Order::Ping); }
    };
    std::vector<std::string> log;
    auto* o = engine.ActiveScene().CreateObject("o")->AddComponent<Order>();
    // Must be set before the next tick, because Update writes through this pointer.
    o->log = &log;
    engine.Tick();
    // Removes the "update" from the tick above, leaving only what follows the Invoke.
    log.clear();
    o->Invoke("Ping", 0);
    EXPECT_TRUE(log.empty());
    engine.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"ping", "update"}));
}

TEST_F(RoutineTest, DelayedCallsFreezeAtTimeScaleZeroAndDieWithTheObject) {
    w->Invoke("Fire", 0.05f);
    engine.world().time.timeScale = 0;
    engine.Run(30);
    EXPECT_EQ(w->fired, 0);
    engine.world().time.timeScale = 1;
    w->SetEnabled(false);  // disabled components still receive delayed calls
    // The 0.05 s delay needs three frames once time runs again; the fourth is slack.
    engine.Run(4);
    EXPECT_EQ(w->fired, 1);
    w->InvokeRepeating("Fire", 0, 0.02f);
    // The repeating call is still pending here, so the count of 0 below depends on Destroy
    // removing it.
    engine.ActiveScene().Destroy(w->gameObject());
    engine.Run(5);
    EXPECT_EQ(engine.world().delayedCalls.Count(), 0u);
}

TEST_F(RoutineTest, CallsScheduledByDelayedCallsFireOnTime) {
    w->Invoke("Chain", 0.5f);  // due at 1/60 + 0.5 → frame 31
    engine.Run(45);
    // The zero delay runs the next frame; the tenth of a second from frame 31's time.
    EXPECT_EQ(w->log, (std::vector<std::string>{"chain@31", "fire@32", "fire@37"}));
}

TEST_F(RoutineTest, ManyCancelledCallsNeverFireWhileAFarOneWaits) {
    w->InvokeRepeating("Fire", 100.0f, 1.0f);  // keeps a far call waiting throughout
    for (int i = 0; i < 500; ++i) {
        w->Invoke("Chain", 50.0f);
        w->CancelInvoke("Chain");
        engine.Tick();
    }
    EXPECT_EQ(w->fired, 0);
    EXPECT_TRUE(w->log.empty());
    // The 500 ticks cover little more than 8 s, so neither delay comes due. The count shows that
    // cancelled calls are not kept behind the far one.
    EXPECT_EQ(engine.world().delayedCalls.Count(), 1u);
    EXPECT_TRUE(w->IsInvoking("Fire"));
}

TEST_F(RoutineTest, UnknownOperationIsIgnored) {
    w->Invoke("NoSuchOperation", 0.1f);
    EXPECT_FALSE(w->IsInvoking("NoSuchOperation"));
    engine.Run(10);
    EXPECT_EQ(w->fired, 0);
}

}  // namespace
}  // namespace sf
