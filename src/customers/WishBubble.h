#pragma once
// A customer waiting at a shelf shows what it wants: `bubble` (over the
// standing point `point`) shows while a customer that claimed the point
// stands on it still wanting a product, and `label` names the product of
// the shelf the point belongs to.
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

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<WishBubble>& t) {
        t.Name("WishBubble")
            .Field("point", &WishBubble::point)
            .Field("bubble", &WishBubble::bubble)
            .Field("label", &WishBubble::label);
    }

private:
    bool CustomerWaits() const;
};

}  // namespace sf
