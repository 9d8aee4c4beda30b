#pragma once
// A box volume: `size` around `center`, both in the object's local space,
// so the box follows the object's position, rotation and scale (the world
// scale taken per axis). Any rotation gives an exactly oriented box.
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class BoxCollider : public Collider {
  public:
    Vec3 size = Vec3::One();

    BoxCollider() { WatchSize(&size); }

    static void Describe(TypeBuilder<BoxCollider>& t) {
        t.Name("BoxCollider")
            .Field("center", static_cast<Vec3 BoxCollider::*>(&BoxCollider::center))
            .Field("size", &BoxCollider::size)
            .Field("isTrigger", static_cast<bool BoxCollider::*>(&BoxCollider::isTrigger));
    }

  protected:
    WorldShape ComposeVolume() const override;
};

}  // namespace sf
