#pragma once
// A safe reference to a tween. Tween records are recycled when they end; a
// handle remembers which use of the record it names, so once that tween
// has ended the handle reads inactive, Kill does nothing, and -> reaches an
// inert stand-in whose setters do nothing. Keep handles, never Tween*.
// Records never move while their world lives; like a Ref, a handle must not
// be used after the world of its tween is gone.
//
// Inline: every tween start makes one and the fluent set-up reads it, so
// the handle is built in registers rather than through memory.
#include <cstdint>

#include "platform/tween/Tween.h"

namespace sf {

class TweenHandle {
public:
    TweenHandle() = default;
    // Names the tween if it is running (a null or ended tween gives an empty handle).
    TweenHandle(Tween* tween) {  // NOLINT: implicit, so a fluent chain can be stored
        if (tween && tween->live_) {
            tween_ = tween;
            generation_ = tween->generation_;
        }
    }

    // The tween while it runs, else null.
    Tween* Get() const {
        return tween_ && tween_->live_ && tween_->generation_ == generation_ ? tween_ : nullptr;
    }
    // The tween while it runs, else the inert stand-in: never null.
    Tween* operator->() const {
        Tween* t = Get();
        return t ? t : Inert();
    }

    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const {
        Tween* t = Get();
        return t && t->IsPlaying();
    }
    void Kill(bool complete = false) const {
        if (Tween* t = Get()) t->Kill(complete);
    }
    explicit operator bool() const { return IsActive(); }
    void Reset() {
        tween_ = nullptr;
        generation_ = 0;
    }

private:
    // Stands in for every empty or stale handle.
    static Tween* Inert();

    Tween* tween_ = nullptr;   // the record (null: names nothing)
    uint32_t generation_ = 0;  // the record's use this handle names
};

}  // namespace sf
