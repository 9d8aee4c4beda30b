#pragma once
// A camera's view of the world as the desktop draws it: world points to
// output pixels (origin top-left) plus their depth along the view axis.
// The mapping matches Camera::WorldToScreen (flipped vertically), so what
// the bot and the game compute on screen is where things are drawn.
#include <optional>

#include "app/desktop/PixelTypes.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace sf {

class Camera;

class ViewProjection {
public:
    struct Lens {
        bool orthographic = true;
        float orthographicSize = 5;  // half the view height, world units
        float fieldOfView = 60;      // vertical, degrees
        float nearClip = 0.3f;
    };

    ViewProjection(Vec3 eye, Quat rotation, const Lens& lens, Vec2 output);
    // The view of `camera` on an output of `output` pixels; null for no
    // camera or a lens that shows nothing (zero size or angle).
    static std::optional<ViewProjection> Of(const Camera* camera, Vec2 output);

    Vec3 eye() const { return eye_; }
    Vec3 forward() const { return forward_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }
    bool orthographic() const { return lens_.orthographic; }
    Vec2 output() const { return output_; }

    // Distance in front of the camera along its view axis.
    float Depth(Vec3 world) const;
    // Output pixel of a world point; null in front of the near plane.
    std::optional<Px> Project(Vec3 world) const;
    // Unit direction of the view ray that passes through `world`.
    Vec3 RayDirection(Vec3 world) const;
    // Output pixels per world unit for something at `depth`.
    float PixelsPerUnit(float depth) const;

private:
    float HalfHeightAt(float depth) const;

    Vec3 eye_;
    Quat inverse_;
    Vec3 forward_, right_, up_;
    Lens lens_;
    Vec2 output_;
    float tanHalfFov_;
};

}  // namespace sf
