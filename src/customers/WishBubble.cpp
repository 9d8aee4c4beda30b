/*
 * Floats a bubble over the customer waiting at one standing point. Start fills in the label and
 * hides the bubble; after that Update asks WaitingCustomer each frame, and the answer decides both
 * whether the bubble shows and where.
 */
#include "customers/WishBubble.h"

#include "platform/scene/Scene.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"

namespace sf {

void WishBubble::Start() {
    Text3D* t = label.Get();
    const CustomerPoints* p = point.Get();
    if (t && p)
        if (const auto* shelf = p->gameObject()->GetComponentInParent<FoodPlaceManager>()) t->text = shelf->shelfFoodName;
    if (SceneObject* b = bubble.Get()) b->SetActive(false);
}

void WishBubble::Update() {
    SceneObject* b = bubble.Get();
    if (!b) return;
    const Customer* waiting = WaitingCustomer();
    if (b->activeSelf() != (waiting != nullptr)) b->SetActive(waiting != nullptr);
    if (waiting) b->SetPosition(waiting->transform()->position() + Vec3{0, height, 0});
}

const Customer* WishBubble::WaitingCustomer() {
    const CustomerPoints* p = point.Get();
    if (!p || !p->fill) {
        claimer_.Reset();
        return nullptr;
    }
    const Customer* c = claimer_.Get();
    // The cached customer may have gone or moved on to another point, and either calls for a new
    // search. If several customers name this point, the last one found is kept.
    if (!c || c->customerPoints.Get() != p) {
        claimer_.Reset();
        for (Customer* other : gameObject()->scene()->FindObjectsOfType<Customer>())
            if (other->customerPoints.Get() == p) claimer_ = other;
        c = claimer_.Get();
    }
    if (!c || !c->canCollect || c->collectedFood) return nullptr;
    // Height is ignored and squares are compared, which spares a root: an offset of 0.3 by 0.4
    // gives 0.25, within 0.36, while 0.5 by 0.4 gives 0.41 and hides the bubble.
    const Vec3 d = c->transform()->position() - p->transform()->position();
    return d.x * d.x + d.z * d.z <= kStandingReach * kStandingReach ? c : nullptr;
}

}  // namespace sf
