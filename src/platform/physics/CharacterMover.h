#pragma once
// Moves its object by a displacement while solid box colliders stop it:
// an upright cylinder of `radius` and `height` around `center` (offset from
// the object's position, world axes), sliding along walls on the ground
// plane. Long moves are cut into steps of at most half the radius, so no
// wall is passed through however thin. Boxes whose top is at most
// `stepOffset` above the feet are stepped onto; the mover lands on box tops
// and, if `useGroundPlane`, never sinks below `groundHeight`.
// Triggers, spheres, other movers and the object's own (and its children's)
// colliders never block it. A disabled mover does not move.
#include <cstdint>

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CharacterMover : public Component {
  public:
    enum CollisionFlags : uint32_t {
        kCollidedNone = 0,
        kCollidedSides = 1u << 0,
        kCollidedBelow = 1u << 1
    };

    float radius = 0.5f;
    float height = 2.0f;
    Vec3 center{0, 1, 0};  // the defaults put the feet at the object's position
    float stepOffset = 0.3f;
    bool useGroundPlane = true;
    float groundHeight = 0;

    // Returns the CollisionFlags of this move.
    uint32_t Move(Vec3 displacement);
    // Whether the last move ended standing on ground.
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    uint32_t collisionFlags() const { return flags_; }

    static void Describe(TypeBuilder<CharacterMover>& t) {
        t.Name("CharacterMover")
            .Field("radius", &CharacterMover::radius)
            .Field("height", &CharacterMover::height)
            .Field("center", &CharacterMover::center)
            .Field("stepOffset", &CharacterMover::stepOffset)
            .Field("useGroundPlane", &CharacterMover::useGroundPlane)
            .Field("groundHeight", &CharacterMover::groundHeight);
    }

  private:
    uint32_t flags_ = kCollidedNone;
};

}  // namespace sf
