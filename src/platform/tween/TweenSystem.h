#pragma once
// Runs every tween once per frame, after routines (LateSystems), on scaled
// or unscaled frame time as each tween asks.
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
// One instance serves the process; game or app code adds it to the Engine.
// Call Reset() between engines (tests) to drop every tween.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace sf {

class TweenSystem : public EngineSystem {
public:
    static TweenSystem& Instance();

    void LateSystems(Scene&, float dt, float unscaledDt) override { Update(dt, unscaledDt); }
    // One frame: scaled tweens advance by dt, unscaled ones by unscaledDt.
    void Update(float dt, float unscaledDt);

    // Kills every tween quietly and restores the default easing.
    void Reset();
    // Kills the tweens of a target (a tween's object, or a float tween's
    // owner) without completion calls; returns how many ended.
    int Kill(const Object* target);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

    // The easing of tweens that name none (out-quad unless changed).
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // ---- for Tweens and TweenHandle ----
    // A fresh record, registered to run from the next pass.
    Tween& Start(TweenKind kind, float duration);
    Tween* Find(uint32_t index, uint32_t generation);
    // Stands in for ended tweens: every setter on it does nothing.
    Tween& Inert() { return inert_; }
    void Kill(Tween& tween, bool complete);

private:
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    struct Chunk {
        Tween records[kChunkSize];
    };

    TweenSystem() = default;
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

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> active_;  // indices in start order, ended ones until swept
    uint32_t freeHead_ = 0;         // index + 1 of the first free record; 0: none
    int busy_ = 0;                  // passes and callbacks in progress
    bool sweepDue_ = false;         // some record in active_ has ended
    Ease defaultEase_ = Ease::OutQuad;
    Tween inert_;
};

}  // namespace sf
