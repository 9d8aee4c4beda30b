#pragma once
// Runs every tween of one world once per frame, after routines
// (LateSystems), on scaled or unscaled frame time as each tween asks.
//
// Tweens are pooled: records sit in fixed chunks (stable addresses) and are
// reused through a free list, so starting a tween allocates nothing once
// the pool has grown to the game's peak. Only the callbacks may allocate:
// a std::function keeps captures of up to two pointers inline; larger ones
// go to the heap.
//
// Callbacks (completion, float setters and getters) may start tweens, kill
// tweens, or destroy objects. Tweens started during a frame's pass first
// move in the next frame. A record is recycled only when no callback is
// running, so a tween killed from inside its own callback stays intact
// until the callback returns.
//
// A world part: `engine.Install<TweenSystem>()` makes it, names it in the
// world (`world.tweens()`) and runs it in the frame loop. Tweens::Move and
// the other starts find it through their target's world.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace sf {

class World;

class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    World& world() const { return world_; }

    void LateSystems(Scene&, float dt, float unscaledDt) override { Update(dt, unscaledDt); }
    // One frame: scaled tweens advance by dt, unscaled ones by unscaledDt.
    void Update(float dt, float unscaledDt);

    // Kills the tweens of a target (a tween's object, or a float tween's
    // owner) without completion calls; returns how many ended.
    int Kill(const Object* target);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

    // The easing of tweens that name none (out-quad unless changed).
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // Float tweens as Tweens::Float starts them, here also with no owner
    // (null): such a tween ends only when it plays out or is killed.
    TweenHandle Float(Object* owner, float from, float to, float duration,
                      std::function<void(float)> setter);
    TweenHandle Float(Object* owner, std::function<float()> getter,
                      std::function<void(float)> setter, float to, float duration);

    // ---- for Tweens and Tween ----
    // A fresh record, registered to run from the next pass; `target` (null:
    // none) must live in this system's world.
    Tween& Start(TweenKind kind, float duration, Object* target);
    void Kill(Tween& tween, bool complete);

private:
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    struct Chunk {
        Tween records[kChunkSize];
    };

    Tween& Record(uint32_t index) {
        return chunks_[index >> kChunkBits]->records[index & (kChunkSize - 1)];
    }
    const Tween& Record(uint32_t index) const {
        return chunks_[index >> kChunkBits]->records[index & (kChunkSize - 1)];
    }
    uint32_t Acquire();
    // Ends a tween: handles to it go stale at once; the record is recycled later.
    void Retire(Tween& t);
    // Ends a tween that played out and makes its completion call.
    void Finish(Tween& t);
    // Recycles ended records (only while no callback runs).
    void Sweep();
    // Whether a live tween names `target` as its target or owner.
    static bool Names(const Tween& t, const Object& target);

    World& world_;

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> active_;  // indices in start order, ended ones until swept
    uint32_t freeHead_ = 0;         // index + 1 of the first free record; 0: none
    int busy_ = 0;                  // passes and callbacks in progress
    bool sweepDue_ = false;         // some record in active_ has ended
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace sf
