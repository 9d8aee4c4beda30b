#pragma once
// What the player's stepping on and off a buy point of either kind does;
// the zone rules of BuyPoint and BuyParkingSlot differ only in their tag,
// the shared reference that holds an on-video point and the slot that
// offers its video.
//   on:  a cash point starts spending; an on-video one becomes `held` and
//        `offer` is raised
//   off: a cash point stops spending; an on-video one is cleared from
//        `held`, only if it is still the one held
// A point that is neither on cash nor on video does nothing.
#include "platform/engine/EventSlot.h"
#include "platform/scene/Handle.h"

namespace sf {

template <class Point>
void StepOnBuyPoint(Point& point, Ref<Point>& held, EventSlot<void()>& offer) {
    if (point.onCash) {
        point.StartSpend();
    } else if (point.onVideo) {
        held = &point;
        offer.Raise();
    }
}

template <class Point>
void StepOffBuyPoint(Point& point, Ref<Point>& held) {
    if (point.onCash) {
        point.StopSpend();
    } else if (point.onVideo && held == &point) {
        // Leaving one on-video zone must not forget another the player stands in.
        held = nullptr;
    }
}

}  // namespace sf
