/*
 * Projects world points to screen pixels and picks a world's main camera from the list that
 * cameras join in OnEnable and leave in OnDisable.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"

namespace sf {

Vec3 Camera::WorldToScreen(Vec3 point, Vec2 screenSize) const {
    const Vec3 view = transform()->rotation().Inverse() * (point - transform()->position());
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    float halfHeight = orthographicSize;
    if (!orthographic) {
        const float tanHalf = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
        halfHeight = std::fabs(view.z) * tanHalf;
    }
    // A point level with a perspective camera, or a zero orthographicSize, would divide by zero
    // below, so it lands at the screen centre.
    if (halfHeight <= 0) return {screenSize.x * 0.5f, screenSize.y * 0.5f, view.z};
    const float halfWidth = halfHeight * aspect;
    // With half height 5 on a 200x100 screen, half width is 10, so view.x = 5 gives (0.5 + 0.25) *
    // 200 = 150.
    return {(0.5f + 0.5f * view.x / halfWidth) * screenSize.x, (0.5f + 0.5f * view.y / halfHeight) * screenSize.y,
            view.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToScreen(point, world().screen.size()); }

void Camera::OnEnable() { World::Enlist(world().cameras, this); }
void Camera::OnDisable() { World::Delist(world().cameras, this); }

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.cameras) {
        if (!c->enabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace sf
