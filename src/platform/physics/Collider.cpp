#include "platform/physics/Collider.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {

// A scene freed without callbacks still must not leave a dangling entry.
// A registered collider's world still has its physics: the physics lets
// its colliders go when it goes.
Collider::~Collider() {
    if (registration_ >= 0) world().physics().Unregister(this);
}

void Collider::OnEnable() {
    world().physics().Register(this);
}
void Collider::OnDisable() {
    world().physics().Unregister(this);
}
void Collider::OnDestroy() {
    world().physics().Unregister(this);
}

const WorldShape& Collider::Recompose() const {
    if (!keptShape_) keptShape_ = std::make_unique<WorldShape>();
    *keptShape_ = ComposeVolume();
    kept_.worldVersion = gameObject()->worldVersion();
    kept_.center = center;
    kept_.size = SizeNow();
    ++kept_.stamp;
    return *keptShape_;
}

int Collider::layer() const {
    return gameObject()->layer();
}

}  // namespace sf
