/*
 * Runs coroutines for components, resuming each one when its recorded wait is over. Start takes
 * over the coroutine frame and runs it to its first co_await, whose awaiter stamps the wait with
 * the current frame and time and stores it in the promise. ResumeDue then tests those waits and
 * steps the routines that are due. Entries are marked stopped first and erased later by Sweep,
 * because a routine may start or stop others while the list is being walked.
 */
#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"

namespace sf {
namespace {

// Float frame times add up with rounding error; a wait of 0.5 s at 60 fps
// must end on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-6;

// Runs the routine up to its next wait; reports whether it finished.
template <class E>
bool Step(E& e) {
    // While this flag is set, Stop and StopOwnedBy only mark the entry, since destroying a
    // coroutine that is not suspended is undefined behaviour.
    e.running = true;
    e.handle.resume();
    e.running = false;
    return e.handle.done();
}

// Frees the frame and clears the handle, so that Clear does not destroy it twice; the entry itself
// stays listed until Sweep.
template <class E>
void Finish(E& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.stopped = true;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // A throwing routine is a programming error; log it and let the routine end.
    try {
        // Rethrows the current exception to learn its type. Returning normally afterwards takes
        // the coroutine to its final suspend point, so Step reports it as done.
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine failed: ") + ex.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    if (h.promise().scheduler) h.promise().scheduler->BeginWait(state);
    h.promise().wait = std::move(state);
}

detail::WaitAwaiter WaitForSeconds::operator co_await() const {
    WaitState w;
    w.kind = WaitKind::Seconds;
    w.seconds = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    WaitState w;
    w.kind = WaitKind::RealSeconds;
    w.seconds = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    WaitState w;
    w.kind = WaitKind::NextFrame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitState w;
    w.kind = WaitKind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}

detail::WaitAwaiter WaitFor(const RoutineHandle& routine) {
    WaitState w;
    w.kind = WaitKind::Routine;
    w.routineId = routine.id();
    return {std::move(w)};
}

bool RoutineHandle::IsRunning() const { return scheduler_ && scheduler_->IsRunning(id_); }

bool RoutineScheduler::WaitOver(const WaitState& w) const {
    const Time& time = world_.time;
    // A wait begun in frame 10 is not examined before frame 11, so zero seconds still costs a
    // frame and a condition is not called in the frame it was awaited.
    if (time.frameCount <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time.time + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return time.unscaledTime + kTimeEpsilon >= w.until;
        case WaitKind::Until: return !w.condition || w.condition();
        // Stopped entries count as absent, and ids start at 1, so waiting on a default handle (id
        // 0) ends at the next frame.
        case WaitKind::Routine: return !FindEntry(w.routineId);
    }
    return true;
}

void RoutineScheduler::BeginWait(WaitState& w) const {
    const Time& time = world_.time;
    w.frame = time.frameCount;
    if (w.kind == WaitKind::Seconds) w.until = time.time + w.seconds;
    if (w.kind == WaitKind::RealSeconds) w.until = time.unscaledTime + w.seconds;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
    for (auto& e : entries_)
        if (e->id == id && !e->stopped) return e.get();
    return nullptr;
}

void RoutineScheduler::Sweep() {
    auto& v = entries_;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& e) { return e->stopped && !e->running; }),
            v.end());
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // Ownership leaves the Routine object here; otherwise its destructor would free the frame the
    // entry still uses.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().scheduler = this;
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->ownerKey = owner;
    e->handle = h;
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    uint64_t id = raw->id;
    if (Step(*raw) || raw->stopped) {
        Finish(*raw);
        // During ResumeDue the erase is left to its closing Sweep, as shifting entries_ would
        // upset the indices in use.
        if (!resuming_) Sweep();
        return RoutineHandle(this, id);
    }
    return RoutineHandle(this, id);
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
    for (auto& e : entries_)
        if (e->ownerKey == owner && !e->stopped) {
            if (e->running) {
                e->stopped = true;
            } else {
                Finish(*e);
            }
        }
}

bool RoutineScheduler::IsRunning(uint64_t id) const { return FindEntry(id) != nullptr; }

void RoutineScheduler::ResumeDue() {
    resuming_ = true;
    auto& v = entries_;
    const size_t n = v.size();  // routines started during this pass wait a frame
    for (size_t i = 0; i < n; ++i) {
        // Entries live behind unique_ptr, so this pointer survives a reallocation of entries_ when
        // the stepped routine starts another.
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
    resuming_ = false;
    Sweep();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e->stopped) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    entries_.clear();
}

}  // namespace sf
