#pragma once
// A camera as data for the drawer, plus the projection the bot and the
// desktop need. It looks along its object's +Z with +Y up. Orthographic:
// orthographicSize is half the view height in world units; perspective:
// fieldOfView is the vertical angle in degrees.
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class World;

class Camera : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // Screen pixels (origin bottom-left) of a world point, with z the
    // distance in front of the camera along its view axis (negative:
    // behind it; the x/y of such a point mean nothing for perspective).
    Vec3 WorldToScreen(Vec3 point, Vec2 screenSize) const;
    // On its world's screen (Screen.h).
    Vec3 WorldToScreen(Vec3 point) const;

    // The enabled, active camera of `world` whose object is tagged
    // "MainCamera", else the first enabled, active camera; or null.
    static Camera* main(const World& world);

    static void Describe(TypeBuilder<Camera>& t) {
        t.Name("Camera")
            .Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace sf
