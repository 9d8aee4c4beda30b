#pragma once
// Shows an animation controller's parameters on screen by posing a part of
// the object (the controller itself only holds data):
//  - with `boolName` set, the part moves to the local pose `onPosition` /
//    `onScale` while that flag is true and back to its rest pose while it
//    is false, taking `poseSeconds` for the whole way (a shutter rolls up
//    while "Open" is set);
//  - with `stateName` set, each play of that state sends the part once
//    through the local positions of `path` and back to rest, `legSeconds`
//    a leg (a truck drives off and comes back when "Move" plays).
// The rest pose is the part's local pose when this component starts. Plays
// are read from the controller's history in LateUpdate, after every
// Update, routine and delayed call of the frame; a play while the path
// runs is taken as the same outing, and plays before the start are not
// counted. Game time: a paused game holds the pose.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AnimatorPose : public Component {
  public:
    Ref<Animator> animator;
    Ref<Transform> part;  // the posed object; this one when unset

    std::string boolName;
    Vec3 onPosition;
    Vec3 onScale = Vec3::One();
    float poseSeconds = 0.5f;

    std::string stateName;
    std::vector<Vec3> path;
    float legSeconds = 1;

    void Start() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<AnimatorPose>& t);

  private:
    Transform* Part() const;
    void FollowFlag(const Animator& anim, Transform& target, float dt);
    void FollowState(const Animator& anim, Transform& target, float dt);
    bool PlayedSinceLastLook(const Animator& anim);

    Vec3 restPosition_;
    Vec3 restScale_ = Vec3::One();
    float flagWeight_ = 0;            // 0 at rest, 1 in the on pose
    float pathTime_ = -1;             // seconds into the path; negative when not running
    uint64_t lookedAtFrame_ = 0;      // the frame of the newest history entry read
    size_t readInLookedAtFrame_ = 0;  // how many entries of that frame were read
};

}  // namespace sf
