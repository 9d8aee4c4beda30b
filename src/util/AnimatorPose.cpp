#include "util/AnimatorPose.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Stepping.h"

namespace sf {
namespace {
// Eases in and out, so a part neither starts nor stops with a jerk.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

Transform* AnimatorPose::Part() const {
    Transform* p = part.Get();
    return p ? p : transform();
}

void AnimatorPose::Start() {
    Transform* target = Part();
    restPosition_ = target->localPosition();
    restScale_ = target->localScale();
    if (const Animator* anim = animator.Get())
        PlayedSinceLastLook(*anim);  // plays before the start are old
    if (const Animator* anim = animator.Get();
        anim && !boolName.empty() && anim->GetBool(boolName)) {
        flagWeight_ = 1;  // a flag set in the scene shows from the first frame
        target->SetLocalPosition(onPosition);
        target->SetLocalScale(onScale);
    }
}

void AnimatorPose::LateUpdate() {
    const Animator* anim = animator.Get();
    if (!anim) return;
    Transform& target = *Part();
    const float dt = world().time.deltaTime;
    if (!boolName.empty()) FollowFlag(*anim, target, dt);
    if (!stateName.empty()) FollowState(*anim, target, dt);
}

void AnimatorPose::FollowFlag(const Animator& anim, Transform& target, float dt) {
    const float goal = anim.GetBool(boolName) ? 1.0f : 0.0f;
    if (flagWeight_ == goal) return;  // leave the part alone at rest, for other motions
    const float step = poseSeconds > 0 ? dt / poseSeconds : 1.0f;
    flagWeight_ = MoveTowards(flagWeight_, goal, step);
    const float w = Smooth(flagWeight_);
    target.SetLocalPosition(Vec3::Lerp(restPosition_, onPosition, w));
    target.SetLocalScale(Vec3::Lerp(restScale_, onScale, w));
}

void AnimatorPose::FollowState(const Animator& anim, Transform& target, float dt) {
    if (PlayedSinceLastLook(anim) && pathTime_ < 0) pathTime_ = 0;
    if (pathTime_ < 0 || path.empty()) return;
    pathTime_ += dt;
    const float leg = std::max(legSeconds, 1e-3f);
    const int legs = static_cast<int>(path.size()) + 1;  // out through the path, then home
    const int index = static_cast<int>(pathTime_ / leg);
    if (index >= legs) {
        target.SetLocalPosition(restPosition_);
        pathTime_ = -1;
        return;
    }
    auto point = [&](int i) {
        return i == 0 || i == legs ? restPosition_ : path[static_cast<size_t>(i - 1)];
    };
    const float within = Smooth(std::fmod(pathTime_, leg) / leg);
    target.SetLocalPosition(Vec3::Lerp(point(index), point(index + 1), within));
}

// New entries are those stamped after the newest one read last time, and
// those stamped in that same frame beyond the ones already read: writes
// made between frames carry the frame before.
bool AnimatorPose::PlayedSinceLastLook(const Animator& anim) {
    const auto& history = anim.history();
    size_t inLastFrame = 0;
    for (const AnimatorChange& c : history)
        if (c.frame == lookedAtFrame_) ++inLastFrame;
    size_t skip = std::min(readInLookedAtFrame_, inLastFrame);
    bool played = false;
    for (const AnimatorChange& c : history) {
        if (c.frame < lookedAtFrame_) continue;
        if (c.frame == lookedAtFrame_ && skip > 0) {
            --skip;
            continue;
        }
        if (c.kind == AnimatorChangeKind::Play && c.name == stateName) played = true;
    }
    if (!history.empty()) {
        lookedAtFrame_ = history.back().frame;
        readInLookedAtFrame_ = 0;
        for (const AnimatorChange& c : history)
            if (c.frame == lookedAtFrame_) ++readInLookedAtFrame_;
    }
    return played;
}

void AnimatorPose::Describe(TypeBuilder<AnimatorPose>& t) {
    t.Name("AnimatorPose")
        .Field("animator", &AnimatorPose::animator)
        .Field("part", &AnimatorPose::part)
        .Field("boolName", &AnimatorPose::boolName)
        .Field("onPosition", &AnimatorPose::onPosition)
        .Field("onScale", &AnimatorPose::onScale)
        .Field("poseSeconds", &AnimatorPose::poseSeconds)
        .Field("stateName", &AnimatorPose::stateName)
        .Field("path", &AnimatorPose::path)
        .Field("legSeconds", &AnimatorPose::legSeconds);
}

}  // namespace sf
