#pragma once
// A safe reference to a tween. Tween records are recycled when they end; a
// handle remembers which use of the record it names, so once that tween
// has ended the handle reads inactive, Kill does nothing, and -> reaches an
// inert stand-in whose setters do nothing. Keep handles, never Tween*.
#include <cstdint>

namespace sf {

class Tween;

class TweenHandle {
public:
    TweenHandle() = default;
    // Names the tween if it is running (a null or ended tween gives an empty handle).
    TweenHandle(Tween* tween);  // NOLINT: implicit, so a fluent chain can be stored

    // The tween while it runs, else null.
    Tween* Get() const;
    // The tween while it runs, else the inert stand-in: never null.
    Tween* operator->() const;

    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    void Kill(bool complete = false) const;
    explicit operator bool() const { return IsActive(); }
    void Reset() { index_ = generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: names nothing
};

}  // namespace sf
