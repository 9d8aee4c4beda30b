#pragma once
// Timed callbacks delivered on the main thread: services whose real SDKs
// answer on the main thread (consent, publisher) post here, and the frame
// loop runs what is due once per frame (LocalServices::BeginFrame).
// Post from any thread; RunDue from the main thread only.
#include <memory>
#include <mutex>

#include "platform/services/ServiceClock.h"
#include "platform/services/TimedQueue.h"

namespace sf {

class ServicePump {
public:
    explicit ServicePump(std::shared_ptr<ServiceClock> clock) : clock_(std::move(clock)) {}

    void Post(double delaySeconds, TimedQueue::Task task);
    // Runs the tasks due now, in due order. Tasks they post wait for the next
    // call even when due at once, so a callback chain cannot spin a frame.
    // Returns how many ran. A task that throws is logged; the rest still run.
    int RunDue();

private:
    std::shared_ptr<ServiceClock> clock_;
    std::mutex mutex_;
    TimedQueue queue_;
};

}  // namespace sf
