/*
 * Checks that an event slot calls handlers in subscription order, that unsubscribing an owner
 * removes both handlers it registered, and that changes made during a raise wait for the next one.
 * Owners are compared by address alone, so uninitialised locals will do.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/EventSlot.h"

namespace sf {
namespace {

TEST(EventSlot, RaisesInSubscriptionOrderAndUnsubscribesByOwner) {
    EventSlot<void(int)> slot;
    std::vector<int> seen;
    int a, b;
    slot.Subscribe(&a, [&](int v) { seen.push_back(v * 10 + 1); });
    slot.Subscribe(&b, [&](int v) { seen.push_back(v * 10 + 2); });
    slot.Subscribe(&a, [&](int v) { seen.push_back(v * 10 + 3); });
    slot.Raise(1);
    slot.Unsubscribe(&a);
    slot.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 22}));
}

TEST(EventSlot, ChangesDuringRaiseTakeEffectOnTheNextRaise) {
    EventSlot<void()> slot;
    std::vector<char> seen;
    int a, b, c;
    slot.Subscribe(&a, [&] {
        seen.push_back('a');
        slot.Unsubscribe(&b);  // b still runs this time: raise calls a copy
        slot.Subscribe(&c, [&] { seen.push_back('c'); });
    });
    slot.Subscribe(&b, [&] { seen.push_back('b'); });
    slot.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'b'}));
    seen.clear();
    // Handler a subscribes c once more here, but that copy waits for a third raise, so 'c' appears
    // once.
    slot.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'c'}));
}

}  // namespace
}  // namespace sf
