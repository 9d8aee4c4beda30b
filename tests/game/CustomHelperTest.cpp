// The wait cache: one instruction per exact length, usable by routines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "state/CustomHelper.h"
#include "state/SharedState.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Checks that the wait cache hands back the same object for the same length, both by comparing
// addresses and by having a coroutine await the cached instruction twice. Callers keep references,
// so entries must stay put as the cache grows.
class CustomHelperTest : public GameTest {};

TEST_F(CustomHelperTest, GetWaitReturnsOneInstructionPerExactLength) {
    CustomHelper& helper = shared().CustomHelper;
    const WaitForSeconds& half = helper.GetWait(0.5f);
    EXPECT_EQ(&helper.GetWait(0.5f), &half);
    EXPECT_NE(&helper.GetWait(1.0f), &half);
    // The nearest float above 0.5 must get its own entry, which rules out matching by tolerance.
    EXPECT_NE(&helper.GetWait(std::nextafter(0.5f, 1.0f)), &half);
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    // Many more lengths later, the first instruction is still the same object.
    for (int i = 0; i < 1000; ++i) helper.GetWait(static_cast<float>(i) * 0.01f + 7);
    EXPECT_EQ(&helper.GetWait(0.5f), &half);
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
}

TEST_F(CustomHelperTest, NaNLengthIsCachedWithoutDisturbingOthers) {
    CustomHelper& helper = shared().CustomHelper;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const WaitForSeconds& a = helper.GetWait(nan);
    // NaN is unequal even to itself, so a plain equality lookup would miss it and add an entry on
    // each call.
    EXPECT_EQ(&helper.GetWait(nan), &a);
    const WaitForSeconds& q = helper.GetWait(0.25f);
    EXPECT_EQ(&helper.GetWait(0.25f), &q);
}

class Waiter : public Component {
public:
    int resumed = 0;
    Routine Run() {
        co_await Shared(*this).CustomHelper.GetWait(0.5f);
        ++resumed;
        co_await Shared(*this).CustomHelper.GetWait(0.5f);
        ++resumed;
    }
};

TEST_F(CustomHelperTest, RoutinesAwaitTheCachedInstructionRepeatedly) {
    auto* w = scene().CreateObject("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Run());
    // The checks fall at about 0.45, 0.55, 0.95 and 1.15 s, on either side of the two waits ending
    // near 0.5 and 1.0 s.
    engine().RunFor(0.45);
    EXPECT_EQ(w->resumed, 0);
    engine().RunFor(0.1);
    EXPECT_EQ(w->resumed, 1);
    engine().RunFor(0.4);
    EXPECT_EQ(w->resumed, 1);
    engine().RunFor(0.2);
    EXPECT_EQ(w->resumed, 2);
}

}  // namespace
}  // namespace sf
