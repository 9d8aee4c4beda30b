#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {

// A scene freed without callbacks still must not leave a dangling entry.
Collider::~Collider() {
    if (registration_ >= 0) PhysicsWorld::Instance().Unregister(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Register(this);
}
void Collider::OnDisable() {
    PhysicsWorld::Instance().Unregister(this);
}
void Collider::OnDestroy() {
    PhysicsWorld::Instance().Unregister(this);
}

const WorldShape& Collider::WorldVolume() const {
    const uint64_t version = gameObject()->worldVersion();
    const Vec3 extent = Extent();
    if (kept_.stamp == 0 || kept_.worldVersion != version || !(kept_.center == center) ||
        !(kept_.extent == extent)) {
        kept_.shape = ComposeVolume();
        kept_.worldVersion = version;
        kept_.center = center;
        kept_.extent = extent;
        ++kept_.stamp;
    }
    return kept_.shape;
}

int Collider::layer() const {
    return gameObject()->layer();
}

}  // namespace sf
