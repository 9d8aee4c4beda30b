/*
 * Hands actions from posting threads to the one that drains them: posts append under the mutex and
 * raise a flag, and TakeBatch empties the list in one go.
 */
#include "state/MainThreadQueue.h"

#include <utility>

namespace sf {

void MainThreadQueue::RunOnMainThread(std::function<void()> action) {
    std::lock_guard lock(_backlogMutex);
    _noParamActionBacklog.push_back(std::move(action));
    _queued.store(true, std::memory_order_release);
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_backlogMutex);
    return _noParamActionBacklog.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(_backlogMutex);
    _noParamActionBacklog.clear();
    _queued.store(false, std::memory_order_relaxed);
}

std::vector<std::function<void()>> MainThreadQueue::TakeBatch() {
    std::vector<std::function<void()>> batch;
    // Checked without the lock; a post that arrives just after this is picked up by the next call.
    if (!_queued.load(std::memory_order_acquire)) return batch;
    std::lock_guard lock(_backlogMutex);
    // Swapping keeps the lock short and leaves the backlog empty for new posts.
    batch.swap(_noParamActionBacklog);
    _queued.store(false, std::memory_order_relaxed);
    return batch;
}

}  // namespace sf
