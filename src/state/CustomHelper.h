#pragma once
// Shared counters, the buy points the player stands on, and the cache of
// wait instructions for timed routines, one set per game
// (SharedState::CustomHelper). Main thread only; the values live for the
// whole run (scene loads do not reset them).
#include <cstdint>
#include <map>

#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"

namespace sf {

class BuyParkingSlot;
class BuyPoint;

class CustomHelper {
public:
    // Round-robin index of the next billing desk a customer is sent to.
    int billingDeskCounter = 0;
    bool isSittingAreaAvailable = false;
    // The buy point whose zone the player stands in; null when none (or
    // once it is destroyed).
    Ref<BuyPoint> _buyPoint;
    // The same for parking-slot buy points.
    Ref<BuyParkingSlot> _buyParkingSlot;

    // The wait instruction for `waitTime` scaled seconds, created on first
    // request and then the same object for the same exact value (compared
    // bit for bit, so 0 and -0 are two entries and NaN is usable). The
    // reference stays valid as long as the game:
    //   co_await Shared(*this).CustomHelper.GetWait(0.5f);
    const WaitForSeconds& GetWait(float waitTime);

private:
    std::map<std::uint32_t, WaitForSeconds> _wait;
};

}  // namespace sf
