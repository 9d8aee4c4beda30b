#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/EnabledSet.h"
#include "platform/engine/Screen.h"
#include "platform/scene/Scene.h"

namespace sf {

Vec3 Camera::WorldToScreen(Vec3 world, Vec2 screenSize) const {
    const Vec3 view = transform()->rotation().Inverse() * (world - transform()->position());
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    float halfHeight = orthographicSize;
    if (!orthographic) {
        const float tanHalf = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
        halfHeight = std::fabs(view.z) * tanHalf;
    }
    if (halfHeight <= 0) return {screenSize.x * 0.5f, screenSize.y * 0.5f, view.z};
    const float halfWidth = halfHeight * aspect;
    return {(0.5f + 0.5f * view.x / halfWidth) * screenSize.x, (0.5f + 0.5f * view.y / halfHeight) * screenSize.y,
            view.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToScreen(world, Screen::size()); }

void Camera::OnEnable() { EnabledSet<Camera>::Add(this); }
void Camera::OnDisable() { EnabledSet<Camera>::Remove(this); }

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : EnabledSet<Camera>::All()) {
        if (!c->enabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace sf
