#pragma once
// A multicast callback that may be subscribed and raised from different
// threads (SDK events are raised on the SDK's thread). Raise calls a copy of
// the subscriber list outside the lock, in subscription order, so a handler
// may unsubscribe or raise again.
#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace sf {

template <class Signature>
class ServiceSignal;

template <class... Args>
class ServiceSignal<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler fn) {
        std::lock_guard lock(mutex_);
        subs_.push_back({owner, std::move(fn)});
    }
    void Unsubscribe(const void* owner) {
        std::lock_guard lock(mutex_);
        std::erase_if(subs_, [owner](const Sub& s) { return s.owner == owner; });
    }
    void Raise(Args... args) const {
        std::vector<Sub> copy;
        {
            std::lock_guard lock(mutex_);
            copy = subs_;
        }
        for (const Sub& s : copy) s.fn(args...);
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return subs_.size();
    }

private:
    struct Sub {
        const void* owner;
        Handler fn;
    };
    mutable std::mutex mutex_;
    std::vector<Sub> subs_;
};

}  // namespace sf
