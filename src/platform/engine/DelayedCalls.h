#pragma once
// Calls of a component's named operation after a delay, optionally
// repeating at a fixed rate. Scaled time; a delay of 0 or less fires in the
// next frame before Update. Calls keep firing while the component is
// disabled and die with its object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Handle.h"

namespace sf {

class Component;
struct OpInfo;
class World;

class DelayedCalls {
public:
    explicit DelayedCalls(World& world) : world_(world) {}
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // rateSeconds < 0: fire once.
    void Add(Component* target, std::string_view operation, float delaySeconds, float rateSeconds);
    void Cancel(const Component* target, std::string_view operation);
    void CancelAll(const Component* target);
    bool IsPending(const Component* target, std::string_view operation) const;
    // Engine: zero-delay calls from earlier frames (before Update).
    void FireImmediate() { Fire(true); }
    // Engine: calls whose time has come (after Update).
    void FireDue() { Fire(false); }
    size_t Count() const;
    void Clear() { calls_.clear(); }

private:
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
    void Fire(bool immediatePass);

    World& world_;
    std::vector<Call> calls_;
};

}  // namespace sf
