#pragma once
// A simulator's own thread: runs posted tasks when their delay has passed on
// the service clock, one at a time, in due order. Callbacks a real SDK would
// deliver on its own thread are delivered from here. A task that throws is
// logged and the worker carries on. Destruction stops the thread; tasks not
// yet run are dropped.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/services/ServiceClock.h"
#include "platform/services/TimedQueue.h"

namespace sf {

class ServiceWorker {
public:
    explicit ServiceWorker(std::shared_ptr<ServiceClock> clock);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Any thread. Negative delays count as 0.
    void Post(double delaySeconds, TimedQueue::Task task);
    // Blocks until no task is running and none is due on the clock. With a
    // stepped clock this makes "advance, then wait" deterministic. Returns at
    // once when called from the worker itself.
    void WaitUntilIdle();
    std::thread::id ThreadId() const { return thread_.get_id(); }

private:
    void Run();
    static void RunGuarded(const TimedQueue::Task& task);

    std::shared_ptr<ServiceClock> clock_;
    int stepToken_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    TimedQueue queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: starts after everything above exists
};

}  // namespace sf
