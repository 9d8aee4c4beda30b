#include "customers/WishBubble.h"

#include "customers/Customer.h"
#include "customers/CustomerPoints.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text3D.h"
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
    const bool waits = CustomerWaits();
    if (b->activeSelf() != waits) b->SetActive(waits);
}

bool WishBubble::CustomerWaits() const {
    const CustomerPoints* p = point.Get();
    if (!p || !p->fill) return false;
    const Vec3 at = p->transform()->position();
    for (SceneObject* o : gameObject()->scene()->FindAllWithTag("Customer")) {
        const Customer* c = o->GetComponent<Customer>();
        if (!c || c->customerPoints.Get() != p || !c->canCollect || c->collectedFood) continue;
        const Vec3 d = o->position() - at;
        if (d.x * d.x + d.z * d.z <= kStandingReach * kStandingReach) return true;
    }
    return false;
}

}  // namespace sf
