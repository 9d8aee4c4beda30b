#pragma once
// Calls of a component's named operation after a delay, optionally
// repeating at a fixed rate. Scaled time; a delay of 0 or less fires in the
// next frame before Update. Calls keep firing while the component is
// disabled and die with its object.
#include <cstddef>
#include <string_view>

namespace sf {

class Component;

class DelayedCalls {
public:
    // rateSeconds < 0: fire once.
    static void Add(Component* target, std::string_view operation, float delaySeconds,
                    float rateSeconds);
    static void Cancel(const Component* target, std::string_view operation);
    static void CancelAll(const Component* target);
    static bool IsPending(const Component* target, std::string_view operation);
    // Engine: zero-delay calls from earlier frames (before Update).
    static void FireImmediate();
    // Engine: calls whose time has come (after Update).
    static void FireDue();
    static size_t Count();
    static void Clear();
};

}  // namespace sf
