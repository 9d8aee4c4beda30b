#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"

namespace sf {
namespace {

// Float frame times add up with rounding error; a wait of 0.5 s at 60 fps
// must end on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-6;

struct Entry {
    uint64_t id;
    Ref<Component> owner;
    const Component* ownerKey;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
};

struct State {
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
    bool resuming = false;
};

State& S() {
    static State s;
    return s;
}

Entry* FindEntry(uint64_t id) {
    for (auto& e : S().entries)
        if (e->id == id && !e->stopped) return e.get();
    return nullptr;
}

bool WaitOver(const WaitState& w) {
    if (Time::frameCount <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::time + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return Time::unscaledTime + kTimeEpsilon >= w.until;
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::Routine: return !FindEntry(w.routineId);
    }
    return true;
}

// Runs the routine up to its next wait; reports whether it finished.
bool Step(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    return e.handle.done();
}

void Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.stopped = true;
}

void Sweep() {
    auto& v = S().entries;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& e) { return e->stopped && !e->running; }),
            v.end());
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // A throwing routine is a programming error; log it and let the routine end.
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine failed: ") + ex.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = std::move(state);
}

detail::WaitAwaiter WaitForSeconds::operator co_await() const {
    WaitState w;
    w.kind = WaitKind::Seconds;
    w.until = Time::time + seconds;
    w.frame = Time::frameCount;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    WaitState w;
    w.kind = WaitKind::RealSeconds;
    w.until = Time::unscaledTime + seconds;
    w.frame = Time::frameCount;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    WaitState w;
    w.kind = WaitKind::NextFrame;
    w.frame = Time::frameCount;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitState w;
    w.kind = WaitKind::Until;
    w.condition = std::move(condition);
    w.frame = Time::frameCount;
    return {std::move(w)};
}

detail::WaitAwaiter WaitFor(const RoutineHandle& routine) {
    WaitState w;
    w.kind = WaitKind::Routine;
    w.routineId = routine.id();
    w.frame = Time::frameCount;
    return {std::move(w)};
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(id_); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto e = std::make_unique<Entry>();
    e->id = S().nextId++;
    e->owner = owner;
    e->ownerKey = owner;
    e->handle = h;
    Entry* raw = e.get();
    S().entries.push_back(std::move(e));
    uint64_t id = raw->id;
    if (Step(*raw) || raw->stopped) {
        Finish(*raw);
        if (!S().resuming) Sweep();
        return RoutineHandle(id);
    }
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    Entry* e = FindEntry(handle.id());
    if (!e) return;
    if (e->running) {
        e->stopped = true;  // destroyed once it suspends
    } else {
        Finish(*e);
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& e : S().entries)
        if (e->ownerKey == owner && !e->stopped) {
            if (e->running) {
                e->stopped = true;
            } else {
                Finish(*e);
            }
        }
}

bool RoutineScheduler::IsRunning(uint64_t id) { return FindEntry(id) != nullptr; }

void RoutineScheduler::ResumeDue() {
    S().resuming = true;
    auto& v = S().entries;
    const size_t n = v.size();  // routines started during this pass wait a frame
    for (size_t i = 0; i < n; ++i) {
        Entry* e = v[i].get();
        if (e->stopped) {
            if (e->handle && !e->running) Finish(*e);
            continue;
        }
        if (!e->owner) {  // owner destroyed
            Finish(*e);
            continue;
        }
        if (!WaitOver(e->handle.promise().wait)) continue;
        bool done = Step(*e);
        if (done || e->stopped) Finish(*e);
    }
    S().resuming = false;
    Sweep();
}

size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (auto& e : S().entries)
        if (!e->stopped) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& e : S().entries)
        if (e->handle) e->handle.destroy();
    S().entries.clear();
}

}  // namespace sf
