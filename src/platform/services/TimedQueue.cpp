#include "platform/services/TimedQueue.h"

namespace sf {

void TimedQueue::Push(double due, Task task) { queue_.push({due, nextSeq_++, std::move(task)}); }

std::optional<TimedQueue::Task> TimedQueue::PopDue(double now) {
    if (!HasDue(now)) return std::nullopt;
    // priority_queue::top is const; the entry is popped right after, so
    // moving its task out is safe.
    Task task = std::move(const_cast<Entry&>(queue_.top()).task);
    queue_.pop();
    return task;
}

std::optional<double> TimedQueue::NextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.top().due;
}

}  // namespace sf
