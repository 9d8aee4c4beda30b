#pragma once
// The queue of customers waiting for a sitting place or dressing room.

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class SittingQueHandler : public Component {
public:
    static inline EventSlot<void()> a_OnArrangeCustomersInQue;
    // A dressing room became free.
    static inline EventSlot<void()> a_OnUpdateQue;
};

}  // namespace sf
