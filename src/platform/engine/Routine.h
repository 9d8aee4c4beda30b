#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);   // scaled time
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//   }
//   StartCoroutine(Blink());
//
// Starting runs the body at once up to its first wait. Waits resume after
// all Updates of a later frame (never the frame they began in). A routine
// stops for good when its object is deactivated or destroyed, or on
// StopCoroutine / StopAllCoroutines; disabling the component alone does not
// stop it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Handle.h"

namespace sf {

class Component;
class World;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;     // Seconds / RealSeconds: how long, as asked
    double until = 0;       // Seconds / RealSeconds: resume at this time
    uint64_t frame = 0;     // frame the wait began in
    std::function<bool()> condition;
    uint64_t routineId = 0;  // WaitKind::Routine: the routine waited for
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        RoutineScheduler* scheduler = nullptr;  // set when started
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_{};
};

// Names a started routine; stale once it finished or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineScheduler* scheduler, uint64_t id) : scheduler_(scheduler), id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    RoutineScheduler* scheduler_ = nullptr;
    uint64_t id_ = 0;
};

namespace detail {
// Shared awaiter logic: record the wait in the routine's promise.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds. A value object: can be cached and awaited many times.
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    detail::WaitAwaiter operator co_await() const;
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    detail::WaitAwaiter operator co_await() const;
};

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Waits until another routine has finished or stopped.
detail::WaitAwaiter WaitFor(const RoutineHandle& routine);
inline detail::WaitAwaiter operator co_await(const RoutineHandle& routine) { return WaitFor(routine); }

// The routines of one world. Waits are measured on that world's time.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler() { Clear(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(uint64_t id) const;
    // Resumes every routine whose wait is over (engine, after Update).
    void ResumeDue();
    size_t Count() const;
    // Drops every routine (engine shutdown, tests).
    void Clear();

    // Awaiters: fixes a wait's start (and end) on this world's clock.
    void BeginWait(WaitState& wait) const;

private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    Entry* FindEntry(uint64_t id) const;
    bool WaitOver(const WaitState& w) const;
    void Sweep();

    World& world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace sf
