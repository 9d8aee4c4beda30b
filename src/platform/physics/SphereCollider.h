#pragma once
// A sphere volume around `center` (object local space). The radius grows
// with the largest axis of the object's world scale, so it stays a sphere.
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    SphereCollider() { WatchSize(&radius); }

    static void Describe(TypeBuilder<SphereCollider>& t) {
        t.Name("SphereCollider")
            .Field("center", static_cast<Vec3 SphereCollider::*>(&SphereCollider::center))
            .Field("radius", &SphereCollider::radius)
            .Field("isTrigger", static_cast<bool SphereCollider::*>(&SphereCollider::isTrigger));
    }

  protected:
    WorldShape ComposeVolume() const override;
};

}  // namespace sf
