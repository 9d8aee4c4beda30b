/*
 * Stores calls to named component operations and fires them in two passes per frame, one for
 * zero-delay calls and one for those that are due. Add resolves the name to an operation at once,
 * so an unknown name is logged and not stored. Cancelling only marks an entry; Fire erases marked
 * entries after its loop.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {
namespace {

constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void DelayedCalls::Fire(bool immediatePass) {
    const Time& time = world_.time;
    auto& calls = calls_;
    // An operation may add calls, so the loop indexes a vector that can reallocate and leaves the
    // new entries for a later pass.
    const size_t n = calls.size();
    for (size_t i = 0; i < n; ++i) {
        Call& c = calls[i];
        if (c.cancelled) continue;
        if (immediatePass != c.immediate || time.frameCount <= c.frame) continue;
        if (!c.immediate && time.time + kTimeEpsilon < c.due) continue;
        Component* target = c.target.Get();
        if (!target) {
            c.cancelled = true;
            continue;
        }
        const OpInfo* op = c.op;
        if (c.rate < 0) {
            // Marked before the call, so the operation already sees itself as not pending and can
            // add itself again.
            c.cancelled = true;
        } else {
            // Counts from the due time, not from now, so lateness doesn't add up: due 1.0 at rate
            // 0.5, fired at 1.02, is next due at 1.5.
            c.due += c.rate;
            c.immediate = false;
        }
        op->call(target, OpArg{});  // may add calls: `c` is not used after this
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled; }),
                calls.end());
}

void DelayedCalls::Add(Component* target, std::string_view operation, float delaySeconds,
                       float rateSeconds) {
    const OpInfo* op = target->Type().FindOp(operation);
    if (!op) {
        Log::Error("Invoke: " + target->Type().name + " has no operation \"" +
                   std::string(operation) + "\"");
        return;
    }
    const Time& time = world_.time;
    Call c{target, target, std::string(operation), op, time.time + std::max(0.0f, delaySeconds),
           rateSeconds, time.frameCount, delaySeconds <= 0};
    calls_.push_back(std::move(c));
}

void DelayedCalls::Cancel(const Component* target, std::string_view operation) {
    // Only marks, because this may run inside Fire, where erasing would shift the entries being
    // walked.
    for (Call& c : calls_)
        if (c.key == target && c.operation == operation) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* target) {
    for (Call& c : calls_)
        if (c.key == target) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* target, std::string_view operation) const {
    for (const Call& c : calls_)
        if (!c.cancelled && c.key == target && c.operation == operation && c.target) return true;
    return false;
}


size_t DelayedCalls::Count() const {
    size_t n = 0;
    for (const Call& c : calls_)
        if (!c.cancelled && c.target) ++n;
    return n;
}


}  // namespace sf
