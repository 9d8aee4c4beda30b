#pragma once
// A physics volume on a scene object. Triggers report the volumes that
// enter, stay in and leave them (OnTriggerEnter/Stay/Exit on every
// component of both objects); solid volumes also block character movers.
// The volume counts while the collider is enabled and its object active:
// it registers with its world's physics in OnEnable and leaves in OnDisable
// and OnDestroy, ending its contacts quietly (no exit callbacks).
// The layer is the object's layer.
#include <memory>

#include "platform/physics/WorldShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace sf {

class Collider : public Component {
  public:
    bool isTrigger = false;
    Vec3 center;  // in the object's local space

    ~Collider() override;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // The volume in world space, from the object's current transform. Kept
    // until the transform, the center or the shape's own size changes; the
    // reference holds until the next call.
    // Inline: the physics step asks it of every collider every step, and
    // most have not moved.
    const WorldShape& WorldVolume() const { return VolumeKept() ? *keptShape_ : Recompose(); }
    // Changes each time the kept volume is recomposed (0 before the first).
    uint64_t volumeStamp() const { return kept_.stamp; }
    int layer() const;

  protected:
    virtual WorldShape ComposeVolume() const = 0;
    // The shape's own size field, named once by the shape type: compared to
    // see whether a kept volume still holds, without a virtual call.
    void WatchSize(const Vec3* size) { sizeVec_ = size; }
    void WatchSize(const float* radius) { sizeRadius_ = radius; }

  private:
    friend class PhysicsWorld;
    Vec3 SizeNow() const {
        if (sizeVec_) return *sizeVec_;
        return sizeRadius_ ? Vec3{*sizeRadius_, 0, 0} : Vec3{};
    }
    bool VolumeKept() const {
        return kept_.stamp != 0 && kept_.worldVersion == gameObject()->worldVersion() &&
               kept_.center == center && kept_.size == SizeNow();
    }
    const WorldShape& Recompose() const;
    int registration_ = -1;  // the world's bookkeeping slot, -1 when absent
    // What the kept volume was composed from. The volume itself lives apart,
    // so that the check above reads one or two cache lines of the collider,
    // the shape's size fields included.
    struct KeptVolume {
        uint64_t stamp = 0;
        uint64_t worldVersion = 0;
        Vec3 center, size;
    };
    mutable KeptVolume kept_;
    mutable std::unique_ptr<WorldShape> keptShape_;
    const Vec3* sizeVec_ = nullptr;
    const float* sizeRadius_ = nullptr;
};

}  // namespace sf
