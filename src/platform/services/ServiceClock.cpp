/*
 * Implements the clocks and the listener list through which a time step is announced.
 */
#include "platform/services/ServiceClock.h"

#include <algorithm>

namespace sf {

int ServiceClock::AddStepListener(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void ServiceClock::RemoveStepListener(int token) {
    std::lock_guard lock(listenersMutex_);
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

// Listeners run with the mutex held, so they must not add or remove listeners. In return, no
// listener is still running on another thread once its removal returns.
void ServiceClock::NotifyStep() {
    std::lock_guard lock(listenersMutex_);
    for (auto& l : listeners_) l.second();
}

double SteadyServiceClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Time never goes back: -2 counts as 0, though listeners are still told. The time is moved first
// so that they see the new value.
void ManualServiceClock::Advance(double seconds) {
    now_.fetch_add(std::max(0.0, seconds));
    NotifyStep();
}

}  // namespace sf
