/*
 * Stores each callback under a lock with an absolute due time, then delivers in two phases:
 * collect what is due, then call it.
 */
#include "platform/services/ServicePump.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace sf {

void ServicePump::Post(double delaySeconds, TimedQueue::Task task) {
    std::lock_guard lock(mutex_);
    queue_.Push(clock_->Now() + std::max(0.0, delaySeconds), std::move(task));
}

int ServicePump::RunDue() {
    std::vector<TimedQueue::Task> due;
    {
        std::lock_guard lock(mutex_);
        const double now = clock_->Now();
        while (std::optional<TimedQueue::Task> t = queue_.PopDue(now)) due.push_back(std::move(*t));
    }
    // The lock is released before this loop, so a task can call Post without deadlocking on the
    // non-recursive mutex.
    for (const TimedQueue::Task& task : due) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("Service callback failed: ") + e.what());
        }
    }
    return static_cast<int>(due.size());
}

}  // namespace sf
