#pragma once
// Where walking the player to an object ends: the spot to head for and the
// ground that counts as there. That ground is the inside of one of the
// object's trigger zones by a small margin (judged on the ground plane),
// or, for an object without one, a disc of kArriveDistance around it.
//
// Solids can cover that ground for the player's mover (a bin's can fills
// its zone once the mover's radius is added, a machine's body its disc),
// while the player's own volume still reaches in from beside them, and a
// zone's trigger goes off. Then the goal is the player's volume (what of
// it reaches out all round) reaching into a zone by the margin, or into
// the disc.
//
// The spot is the object's position where the player fits there, or where
// heading at it ends inside anyway, solids stopping the mover at the point
// nearest to it (walks that always arrived keep their paths). Otherwise it
// is the point of the goal's ground nearest to the object (nearest to the
// player among equals) where the mover keeps kClearance from every wall
// that would push it out. Without one, the goal stays the object's
// position and its zones, out of reach.
#include "platform/math/Vec3.h"

namespace sf {
class SceneObject;
}  // namespace sf

namespace sf::app {

class WalkGoal {
public:
    static constexpr float kArriveDistance = 0.35f;  // world units, ground plane
    static constexpr float kZoneMargin = 0.2f;       // inside a zone by this much (at most half its size)
    static constexpr float kClearance = 0.05f;       // between the mover and a wall at the spot
    static constexpr float kSpotStep = 0.05f;        // finest spacing of the spots tried
    static constexpr int kMaxSpotSteps = 24;         // spots tried each way from a zone's center

    // The goal as `target`'s zones and the solids around them stand now.
    static WalkGoal Of(const SceneObject& player, const SceneObject& target);

    Vec3 spot() const { return spot_; }
    // Whether `player` stands there, judged on `target`'s zones as they are
    // now (they may have moved or gone since).
    bool Reached(const SceneObject& player, const SceneObject& target) const;
    // Whether the player's volume, not its position, reaches into a zone.
    bool byVolume() const { return reach_ > 0; }

private:
    float reach_ = 0;  // how far the player's volume reaches from its position
    Vec3 spot_;
};

}  // namespace sf::app
