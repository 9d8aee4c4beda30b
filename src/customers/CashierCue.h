#pragma once
// A customer waits at the counter and nobody serves: `cue` (a label over
// the desk) shows exactly while `desk` has a customer waiting for a
// checkout with no cashier in its zone.
#include "customers/BillingDesk.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CashierCue : public Component {
public:
    Ref<BillingDesk> desk;
    Ref<SceneObject> cue;

    void Update() override;

    static void Describe(TypeBuilder<CashierCue>& t) {
        t.Name("CashierCue").Field("desk", &CashierCue::desk).Field("cue", &CashierCue::cue);
    }
};

}  // namespace sf
