#include "platform/engine/DelayedCalls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {
namespace {

constexpr double kTimeEpsilon = 1e-6;

struct Call {
    Ref<Component> target;
    const Component* key;
    std::string operation;
    const OpInfo* op;
    double due;
    float rate;  // < 0: once
    uint64_t frame;
    bool immediate;
    bool cancelled = false;
};

std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

void Fire(bool immediatePass) {
    auto& calls = Calls();
    const size_t n = calls.size();
    for (size_t i = 0; i < n; ++i) {
        Call& c = calls[i];
        if (c.cancelled) continue;
        if (immediatePass != c.immediate || Time::frameCount <= c.frame) continue;
        if (!c.immediate && Time::time + kTimeEpsilon < c.due) continue;
        Component* target = c.target.Get();
        if (!target) {
            c.cancelled = true;
            continue;
        }
        const OpInfo* op = c.op;
        if (c.rate < 0) {
            c.cancelled = true;
        } else {
            c.due += c.rate;
            c.immediate = false;
        }
        op->call(target, OpArg{});  // may add calls: `c` is not used after this
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled; }),
                calls.end());
}

}  // namespace

void DelayedCalls::Add(Component* target, std::string_view operation, float delaySeconds,
                       float rateSeconds) {
    const OpInfo* op = target->Type().FindOp(operation);
    if (!op) {
        Log::Error("Invoke: " + target->Type().name + " has no operation \"" +
                   std::string(operation) + "\"");
        return;
    }
    Call c{target, target, std::string(operation), op, Time::time + std::max(0.0f, delaySeconds),
           rateSeconds, Time::frameCount, delaySeconds <= 0};
    Calls().push_back(std::move(c));
}

void DelayedCalls::Cancel(const Component* target, std::string_view operation) {
    for (Call& c : Calls())
        if (c.key == target && c.operation == operation) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* target) {
    for (Call& c : Calls())
        if (c.key == target) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* target, std::string_view operation) {
    for (const Call& c : Calls())
        if (!c.cancelled && c.key == target && c.operation == operation && c.target) return true;
    return false;
}

void DelayedCalls::FireImmediate() { Fire(true); }
void DelayedCalls::FireDue() { Fire(false); }

size_t DelayedCalls::Count() {
    size_t n = 0;
    for (const Call& c : Calls())
        if (!c.cancelled && c.target) ++n;
    return n;
}

void DelayedCalls::Clear() { Calls().clear(); }

}  // namespace sf
