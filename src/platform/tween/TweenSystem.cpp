#include "platform/tween/TweenSystem.h"

#include <cassert>

#include "platform/scene/Handle.h"

namespace sf {
namespace {

// Counts a pass or a callback in progress, so records stay put meanwhile.
class BusyScope {
public:
    explicit BusyScope(int& depth) : depth_(depth) { ++depth_; }
    ~BusyScope() { --depth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& depth_;
};

}  // namespace

uint32_t TweenSystem::Acquire() {
    if (freeHead_ == 0) {
        const auto base = static_cast<uint32_t>(chunks_.size() * kChunkSize);
        chunks_.push_back(std::make_unique<Chunk>());
        // Thread the new records onto the free list, lowest index first.
        for (uint32_t i = kChunkSize; i-- > 0;) {
            Tween& t = chunks_.back()->records[i];
            t.system_ = this;
            t.nextFree_ = freeHead_;
            freeHead_ = base + i + 1;
        }
    }
    const uint32_t index = freeHead_ - 1;
    freeHead_ = Record(index).nextFree_;
    return index;
}

Tween& TweenSystem::Start(TweenKind kind, float duration, Object* target) {
    assert((!target || &target->world() == &world_) && "tween target from another world");
    const uint32_t index = Acquire();
    Tween& t = Record(index);
    t.Prepare(kind, duration, defaultEase_);
    if (target) {
        t.hasTarget_ = true;
        t.targetSlot_ = target->handleSlot();
        t.targetGeneration_ = target->HandleGeneration();
    }
    active_.push_back(index);
    return t;
}

TweenHandle TweenSystem::Float(Object* owner, float from, float to, float duration,
                               std::function<void(float)> setter) {
    Tween& t = Start(TweenKind::Float, duration, owner);
    t.from_.x = from;
    t.to_.x = to;
    t.setter_ = std::move(setter);
    return &t;
}

TweenHandle TweenSystem::Float(Object* owner, std::function<float()> getter,
                               std::function<void(float)> setter, float to, float duration) {
    Tween& t = Start(TweenKind::Float, duration, owner);
    t.to_.x = to;
    t.getter_ = std::move(getter);
    t.setter_ = std::move(setter);
    return &t;
}

void TweenSystem::Update(float dt, float unscaledDt) {
    {
        BusyScope busy(busy_);
        // Tweens started by callbacks during this pass wait for the next one.
        const size_t count = active_.size();
        for (size_t i = 0; i < count; ++i) {
            Tween& t = Record(active_[i]);
            if (!t.live_) continue;
            switch (t.Step(t.unscaled_ ? unscaledDt : dt)) {
                case Tween::StepResult::Playing:
                    break;
                case Tween::StepResult::TargetGone:  // ends quietly
                    Retire(t);
                    break;
                case Tween::StepResult::Finished:
                    Finish(t);
                    break;
            }
        }
    }
    Sweep();
}

void TweenSystem::Retire(Tween& t) {
    t.live_ = false;
    sweepDue_ = true;
    if (++t.generation_ == 0) t.generation_ = 1;
}

void TweenSystem::Finish(Tween& t) {
    // Taken out first: the call may start tweens, and this record must read
    // as ended by then.
    std::function<void()> callback = std::move(t.onComplete_);
    t.onComplete_ = nullptr;
    Retire(t);
    if (callback) callback();
}

void TweenSystem::Kill(Tween& t, bool complete) {
    if (!t.live_) return;
    if (!complete || t.Endless() || (t.hasTarget_ && !t.Target())) {  // no end to show
        Retire(t);
        return;
    }
    BusyScope busy(busy_);
    Object* target = t.Target();
    if (!t.begun_) t.Begin(target);
    t.SkipToEnd();
    if (t.live_) t.Apply(target);
    if (t.live_) Finish(t);
}

// The target's slot and generation as the tween saw them when it started.
bool TweenSystem::Names(const Tween& t, const Object& target) {
    return t.live_ && t.hasTarget_ && t.targetSlot_ == target.handleSlot() &&
           t.targetGeneration_ == target.HandleGeneration();
}

int TweenSystem::Kill(const Object* target) {
    if (!target) return 0;
    int killed = 0;
    for (uint32_t index : active_) {
        Tween& t = Record(index);
        if (Names(t, *target)) {
            Retire(t);
            ++killed;
        }
    }
    return killed;
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    for (uint32_t index : active_)
        if (Names(Record(index), *target)) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (uint32_t index : active_) n += Record(index).live_ ? 1 : 0;
    return n;
}

void TweenSystem::Sweep() {
    if (busy_ > 0 || !sweepDue_) return;
    sweepDue_ = false;
    // Dropping captures runs their destructors, which may start tweens:
    // those land at the end of active_ and are kept.
    BusyScope busy(busy_);
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        Tween& t = Record(index);
        if (t.live_) {
            active_[kept++] = index;
            continue;
        }
        // Drops the captures now rather than when the record is reused, and
        // before the record is free, so a tween started meanwhile gets another.
        t.onComplete_ = nullptr;
        t.setter_ = nullptr;
        t.getter_ = nullptr;
        t.nextFree_ = freeHead_;
        freeHead_ = index + 1;
    }
    active_.resize(kept);
}

}  // namespace sf
