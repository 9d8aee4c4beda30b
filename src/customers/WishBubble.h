#pragma once
// A customer waiting at a shelf shows what it wants: `bubble` floats
// `height` above the head of the customer that claimed the standing point
// `point` while it stands there still wanting a product, and `label` names
// the product of the shelf the point belongs to. The bubble follows the
// customer (who may stand a little off the point while others jostle), so
// it is placed in world space every frame it shows.
#include "customers/Customer.h"
#include "customers/CustomerPoints.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text3D.h"

namespace sf {

class WishBubble : public Component {
public:
    static constexpr float kStandingReach = 0.6f;  // how near the point a waiting customer stands

    Ref<CustomerPoints> point;
    Ref<SceneObject> bubble;
    Ref<Text3D> label;
    float height = 2.7f;  // above the customer's feet

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<WishBubble>& t) {
        t.Name("WishBubble")
            .Field("point", &WishBubble::point)
            .Field("bubble", &WishBubble::bubble)
            .Field("label", &WishBubble::label)
            .Field("height", &WishBubble::height);
    }

private:
    // The customer that claimed the point and waits on it, or null. The
    // claimer is looked up once per claim, not every frame.
    const Customer* WaitingCustomer();

    Ref<Customer> claimer_;
};

}  // namespace sf
