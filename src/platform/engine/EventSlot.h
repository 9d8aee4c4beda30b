#pragma once
// A multicast callback (the game keeps its slots in its shared state, one
// set per game). Subscribers register with an owner key and
// are removed by it; Raise calls a copy of the list in subscription order,
// so subscribing or unsubscribing during a raise affects the next raise only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace sf {

template <class Signature>
class EventSlot;

template <class... Args>
class EventSlot<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler fn) { subs_.push_back({owner, std::move(fn)}); }
    // Removes every subscription of this owner.
    void Unsubscribe(const void* owner) {
        subs_.erase(std::remove_if(subs_.begin(), subs_.end(),
                                   [owner](const Sub& s) { return s.owner == owner; }),
                    subs_.end());
    }
    void Raise(Args... args) const {
        if (subs_.empty()) return;
        auto copy = subs_;
        for (auto& s : copy) s.fn(args...);
    }
    size_t Count() const { return subs_.size(); }
    bool Empty() const { return subs_.empty(); }
    void Clear() { subs_.clear(); }

private:
    struct Sub {
        const void* owner;
        Handler fn;
    };
    std::vector<Sub> subs_;
};

}  // namespace sf
