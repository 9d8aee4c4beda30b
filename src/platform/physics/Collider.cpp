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
