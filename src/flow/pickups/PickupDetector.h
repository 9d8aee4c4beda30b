#pragma once
// On a pickup: the player walking into it tells the game manager, which
// opens that pickup's offer. Only the player counts: helpers bear the same
// tag but carry no Player. Every new entry tells it again.
#include "platform/scene/TypeRegistry.h"
#include "state/EnumHandler.h"

namespace sf {

class PickupDetector : public Component {
public:
    PickupType _type = PickupType::CashBag;

    void OnTriggerEnter(Collider* other) override;

    static void Describe(TypeBuilder<PickupDetector>& t) {
        t.Name("PickupDetector").Field("_type", &PickupDetector::_type);
    }
};

}  // namespace sf
