#pragma once
// Delivery of trigger callbacks. Each event reaches both objects of its
// pair, first `a`'s then `b`'s, every component whose type overrides the
// hook, each with the other object's collider. Components get it even when
// disabled; the receiving object must be active and both colliders still
// in the world. Everything is re-checked before each call, so callbacks may
// destroy, deactivate, add or remove anything.
#include <cstdint>

#include "platform/scene/Handle.h"

namespace sf {

class Collider;

struct TriggerEvent {
    enum class Kind : uint8_t { Enter, Stay, Exit };
    Kind kind;
    Ref<Collider> a;
    Ref<Collider> b;
};

void DeliverTriggerEvent(const TriggerEvent& event);

}  // namespace sf
