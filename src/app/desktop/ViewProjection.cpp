/*
 * Projects world points to output pixels for one camera pose, orthographic or perspective. The
 * axes, inverse rotation and half-angle tangent are computed once at construction, so an instance
 * is a snapshot to be rebuilt when the camera or output changes. Of rejects unusable input first;
 * the constructor checks nothing.
 */
#include "app/desktop/ViewProjection.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;
}

ViewProjection::ViewProjection(Vec3 eye, Quat rotation, const Lens& lens, Vec2 output)
    : eye_(eye),
      inverse_(rotation.Inverse()),
      forward_(rotation * Vec3::Forward()),
      right_(rotation * Vec3::Right()),
      up_(rotation * Vec3::Up()),
      lens_(lens),
      output_(output),
      tanHalfFov_(std::tan(lens.fieldOfView * 0.5f * kDegToRad)) {}

std::optional<ViewProjection> ViewProjection::Of(const Camera* camera, Vec2 output) {
    if (!camera || output.x <= 0 || output.y <= 0) return std::nullopt;
    Lens lens{camera->orthographic, camera->orthographicSize, camera->fieldOfView, camera->nearClipPlane};
    // Written as negated comparisons so that NaN is rejected too.
    if (lens.orthographic ? !(lens.orthographicSize > 0)
                          : !(lens.fieldOfView > 0 && lens.fieldOfView < 180))
        return std::nullopt;
    const SceneObject* t = camera->transform();
    return ViewProjection(t->position(), t->rotation(), lens, output);
}

float ViewProjection::Depth(Vec3 world) const { return Vec3::Dot(world - eye_, forward_); }

float ViewProjection::HalfHeightAt(float depth) const {
    return lens_.orthographic ? lens_.orthographicSize : depth * tanHalfFov_;
}

std::optional<Px> ViewProjection::Project(Vec3 world) const {
    const Vec3 v = inverse_ * (world - eye_);
    // Perspective divides by depth, so points nearer than the near plane are refused. Orthographic
    // views have no such limit and project points behind the eye as well.
    if (!lens_.orthographic && v.z < lens_.nearClip) return std::nullopt;
    const float halfH = HalfHeightAt(v.z);
    const float halfW = halfH * output_.x / output_.y;
    // With orthographic size 5 on 540x960, a point 2.5 above the axis lands at y = (0.5 - 0.25) *
    // 960 = 240.
    return Px{(0.5f + 0.5f * v.x / halfW) * output_.x, (0.5f - 0.5f * v.y / halfH) * output_.y};
}

Vec3 ViewProjection::RayDirection(Vec3 world) const {
    if (lens_.orthographic) return forward_;
    const Vec3 d = (world - eye_).Normalized();
    // A point exactly at the eye has no direction of its own.
    return d == Vec3::Zero() ? forward_ : d;
}

float ViewProjection::PixelsPerUnit(float depth) const {
    const float halfH = HalfHeightAt(depth);
    return halfH > 0 ? output_.y * 0.5f / halfH : 0.0f;
}

}  // namespace sf
