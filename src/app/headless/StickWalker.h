#pragma once
// Walks the player to an object the way a finger would: it presses the
// floating stick at a free spot of the screen (no UI under it) and holds
// the knob towards the next corner of the navigation path from the player
// to the goal's spot (WalkGoal; NavWorld::FindPath; straight at the spot
// when there is no path), turned into screen axes through the camera's yaw
// just as PlayerController turns the stick back into world movement. It
// lets go once the player stands where the goal counts as reached: inside
// one of the object's trigger zones by a small margin, or, where solids
// leave the player no room there, with its own volume reaching into one;
// for an object without a zone, close to it.
//
// The knob is held within half the stick's reach of the base, so the base
// never trails the finger and the direction fed is the direction read. A
// camera show (the stick hides and outputs zero) only costs time.
//
// The goal and the path are worked out again every kReplanSeconds, or at
// once when the target has moved, so a finger following it reacts like a
// person would (to a target that moves, a solid that appears) without a
// search every frame.
#include <vector>

#include "app/headless/WalkGoal.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"

namespace sf {
class Joystick;
class Scene;
class SceneObject;
class World;
}  // namespace sf

namespace sf::app {

class StickWalker {
public:
    enum class Status { Walking, Arrived, TimedOut, Lost };  // Lost: player or target destroyed

    static constexpr float kCornerReached = 0.2f;    // a path corner this close counts as passed
    static constexpr double kReplanSeconds = 0.25;   // simulated seconds between path searches
    static constexpr float kTargetMoved = 0.1f;      // a target moved this far is planned anew

    // Walks in the player's world (its input, navigation, camera and
    // screen; the world outlives the walker). `player` must have a
    // PlayerController with a joystick (see FindPlayer).
    StickWalker(SceneObject& player, Joystick& stick, SceneObject& target, double timeLimit);

    // One frame, before it runs; `elapsed` is simulated seconds.
    Status Step(const Scene& scene, double elapsed);
    // Lets go of the pointer if held (it is released on arrival and timeout).
    void Release();
    // Ground-plane distance from the player to the target at the last step.
    float distanceLeft() const { return distance_; }

    // Whether `player` stands where walking to `target` ends (WalkGoal).
    static bool Arrived(const SceneObject& player, const SceneObject& target);
    // The player: an active object tagged "Player" with a PlayerController.
    static SceneObject* FindPlayer(const Scene& scene);
    // The stick of the player's PlayerController, or null.
    static Joystick* StickOf(const SceneObject& player);
    // The stick direction (screen axes) that moves the player along the
    // ground-plane world direction `world`, for a camera turned `yawDegrees`.
    static Vec2 StickDirection(Vec3 world, float yawDegrees);

private:
    void RefreshGoal(const SceneObject& player, const SceneObject& target, double elapsed);
    Vec3 Heading(const SceneObject& player, const SceneObject& target, double elapsed);
    Vec2 FreeScreenSpot(const Scene& scene) const;
    float KnobOffset() const;
    float CameraYaw() const;

    World& world_;
    Ref<SceneObject> player_;
    Ref<Joystick> stick_;
    Ref<SceneObject> target_;
    double timeLimit_;
    double start_ = -1;
    bool held_ = false;
    Vec2 pointer_;
    float distance_ = 0;
    WalkGoal goal_;
    Vec3 goalFor_;  // the target's position when the goal was worked out
    double goalAt_ = -1;
    std::vector<Vec3> corners_;  // the planned path, passed corners dropped
    Vec3 plannedTo_;  // the target's position when the path was planned
    double plannedAt_ = -1;
};

}  // namespace sf::app
