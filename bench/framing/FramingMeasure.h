#pragma once
// How well the shop camera frames the shop: from a standing place, the
// camera is put where the follow puts it (CameraFollow's goal, kept inside
// CameraBounds), one view ray is cast per sample pixel, and the share of
// samples whose first hit is not shop (walls, the street, outside the shop,
// nothing at all) is measured. Shapes are the scene's MeshRenderers as the
// drawer sees them (box, cylinder, sphere on their object's transform).
//
// Header-only so both the framing tool and its test build it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/nav/NavWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/CameraBounds.h"
#include "player/CameraFollow.h"

namespace sf::framing {

struct Solid {
    MeshShape shape;
    Vec3 center;
    Quat rotation;
    Vec3 half;  // half extents along the object's axes, scale included
    bool shop;  // floor, furniture or a character
};

struct Lens {
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half height, world units
    float aspect = 540.0f / 960.0f;
};

struct Sampling {
    int columns = 54;
    int rows = 96;
};

// The meshes of the scene's active objects; those under any of `outside`
// (object paths, e.g. "Walls") are not shop, nor is anything under `skip`
// taken at all (the player, who moves from place to place).
inline std::vector<Solid> CollectSolids(Scene& scene, const std::vector<std::string>& outside,
                                        const std::vector<std::string>& skip = {}) {
    auto under = [](const std::string& path, const std::vector<std::string>& roots) {
        return std::any_of(roots.begin(), roots.end(), [&](const std::string& r) {
            return path == r || path.rfind(r + "/", 0) == 0;
        });
    };
    std::vector<Solid> out;
    for (MeshRenderer* m : scene.FindObjectsOfType<MeshRenderer>()) {
        const SceneObject* o = m->gameObject();
        if (!m->enabled() || !o->activeInHierarchy()) continue;
        const std::string path = o->Path();
        if (under(path, skip)) continue;
        out.push_back({m->shape, o->position(), o->rotation(), Vec3::Scale(o->lossyScale(), m->size) * 0.5f,
                       !under(path, outside)});
    }
    return out;
}

// Distance along a unit-space ray to the unit shape (box [-1,1]^3, sphere
// of radius 1, cylinder of radius 1 over y in [-1,1]); none if missed.
inline std::optional<float> HitUnit(MeshShape shape, Vec3 o, Vec3 d) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    auto slab = [](float o, float d, float& lo, float& hi) {
        if (std::fabs(d) < 1e-9f) return std::fabs(o) <= 1;
        float a = (-1 - o) / d, b = (1 - o) / d;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
        return lo <= hi;
    };
    float lo = -kInf, hi = kInf;
    if (shape == MeshShape::Box) {
        if (!slab(o.x, d.x, lo, hi) || !slab(o.y, d.y, lo, hi) || !slab(o.z, d.z, lo, hi)) return std::nullopt;
    } else {
        const bool sphere = shape == MeshShape::Sphere;
        const float a = d.x * d.x + d.z * d.z + (sphere ? d.y * d.y : 0);
        const float b = 2 * (o.x * d.x + o.z * d.z + (sphere ? o.y * d.y : 0));
        const float c = o.x * o.x + o.z * o.z + (sphere ? o.y * o.y : 0) - 1;
        if (a < 1e-12f) {
            if (c > 0) return std::nullopt;  // parallel to the axis, outside the side
        } else {
            const float disc = b * b - 4 * a * c;
            if (disc < 0) return std::nullopt;
            const float s = std::sqrt(disc);
            lo = (-b - s) / (2 * a);
            hi = (-b + s) / (2 * a);
        }
        if (!sphere && !slab(o.y, d.y, lo, hi)) return std::nullopt;
    }
    if (hi < 0) return std::nullopt;
    return std::max(lo, 0.0f);
}

// Whether the first thing the ray meets is shop; false when it meets nothing.
inline bool FirstHitIsShop(const std::vector<Solid>& solids, Vec3 origin, Vec3 dir) {
    float best = std::numeric_limits<float>::infinity();
    bool shop = false;
    for (const Solid& s : solids) {
        if (s.half.x <= 0 || s.half.y <= 0 || s.half.z <= 0) continue;
        const Quat inv = s.rotation.Inverse();
        const Vec3 lo = inv * (origin - s.center), ld = inv * dir;
        const Vec3 uo{lo.x / s.half.x, lo.y / s.half.y, lo.z / s.half.z};
        const Vec3 ud{ld.x / s.half.x, ld.y / s.half.y, ld.z / s.half.z};
        if (const auto t = HitUnit(s.shape, uo, ud); t && *t < best) {
            best = *t;
            shop = s.shop;
        }
    }
    return shop;
}

// Share (0..1) of the sample pixels of a camera at `eye`, turned
// `rotation` (looking along its +Z), whose first hit is not shop.
inline float NotShopShare(const std::vector<Solid>& solids, Vec3 eye, Quat rotation, const Lens& lens,
                          Sampling grid = {}) {
    const float tanHalf = std::tan(lens.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    int bad = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int col = 0; col < grid.columns; ++col) {
            const float u = (static_cast<float>(col) + 0.5f) / static_cast<float>(grid.columns) * 2 - 1;
            const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(grid.rows) * 2 - 1;
            Vec3 origin = eye, dir;
            if (lens.orthographic) {
                const float hh = lens.orthographicSize;
                origin = eye + rotation * Vec3{u * hh * lens.aspect, v * hh, 0};
                dir = rotation * Vec3::Forward();
            } else {
                dir = (rotation * Vec3{u * tanHalf * lens.aspect, v * tanHalf, 1}).Normalized();
            }
            if (!FirstHitIsShop(solids, origin, dir)) ++bad;
        }
    }
    return static_cast<float>(bad) / static_cast<float>(grid.rows * grid.columns);
}

// The main camera of the scene as the follow places it for a target at
// `place`: its eye, its rotation and its lens.
struct CameraPose {
    Vec3 eye;
    Quat rotation;
    Lens lens;
};

inline std::optional<CameraPose> FollowPoseAt(const World& world, Vec3 place, float aspect) {
    const Camera* camera = Camera::main(world);
    if (!camera) return std::nullopt;
    CameraPose pose;
    pose.rotation = camera->transform()->rotation();
    pose.lens = {camera->orthographic, camera->fieldOfView, camera->orthographicSize, aspect};
    pose.eye = camera->transform()->position();
    if (const auto* follow = camera->gameObject()->GetComponent<CameraFollow>())
        pose.eye = {place.x + follow->offset.x, place.y + follow->height, place.z - follow->distance};
    if (const auto* bounds = camera->gameObject()->GetComponent<CameraBounds>()) pose.eye = bounds->Clamp(pose.eye);
    return pose;
}

// Where `p` lies in the view, -1..1 across and up (perspective or not);
// none behind the camera.
inline std::optional<std::pair<float, float>> ViewPlace(const CameraPose& pose, Vec3 p) {
    const Vec3 v = pose.rotation.Inverse() * (p - pose.eye);
    if (v.z <= 0) return std::nullopt;
    const float half = pose.lens.orthographic
                           ? pose.lens.orthographicSize
                           : v.z * std::tan(pose.lens.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    if (half <= 0) return std::nullopt;
    return std::make_pair(v.x / (half * pose.lens.aspect), v.y / half);
}

// Standing places: a grid of `step` over the top of `floor`'s box, kept
// where the navigation mesh lies within `reach` of the place.
inline std::vector<Vec3> StandingPlaces(World& world, const SceneObject& floor, float step, float reach = 0.15f) {
    std::vector<Vec3> out;
    const auto* mesh = floor.GetComponent<MeshRenderer>();
    if (!mesh) return out;
    const Vec3 half = Vec3::Scale(floor.lossyScale(), mesh->size) * 0.5f;
    const Vec3 c = floor.position();
    for (float z = c.z - half.z + step * 0.5f; z < c.z + half.z; z += step) {
        for (float x = c.x - half.x + step * 0.5f; x < c.x + half.x; x += step) {
            Vec3 p{x, c.y + half.y, z}, on;
            if (!world.nav().SamplePosition(p, 1.0f, &on)) continue;
            const float dx = on.x - p.x, dz = on.z - p.z;
            if (dx * dx + dz * dz <= reach * reach) out.push_back(on);
        }
    }
    return out;
}

}  // namespace sf::framing
