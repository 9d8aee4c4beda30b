#pragma once
// Re-applies a buy point's saved unlock when the scene starts, so an
// unlocked object is present and its buy point gone on every later visit.
// Sits on an object that is active at scene start; the buy point itself
// may still be hidden.
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class BuyPoint;

class CheckUnlockStatus : public Component {
public:
    Ref<BuyPoint> _buyPoint;

    void Start() override;

    static void Describe(TypeBuilder<CheckUnlockStatus>& t);
};

}  // namespace sf
