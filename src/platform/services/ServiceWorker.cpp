#include "platform/services/ServiceWorker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace sf {

ServiceWorker::ServiceWorker(std::shared_ptr<ServiceClock> clock) : clock_(std::move(clock)) {
    // Taking the lock before notifying closes the gap between the worker
    // reading the clock and starting to wait.
    // Only a step that makes work due wakes the thread, so a quiet frame
    // costs no thread switch.
    stepToken_ = clock_->AddStepListener([this] {
        bool due;
        {
            std::lock_guard lock(mutex_);
            due = queue_.HasDue(clock_->Now());
        }
        if (due) wake_.notify_all();
    });
    thread_ = std::thread([this] { Run(); });
}

ServiceWorker::~ServiceWorker() {
    clock_->RemoveStepListener(stepToken_);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    thread_.join();
    // Dropped tasks may own callbacks whose destructors must not run under the lock.
    TimedQueue dropped;
    {
        std::lock_guard lock(mutex_);
        std::swap(dropped, queue_);
    }
}

void ServiceWorker::Post(double delaySeconds, TimedQueue::Task task) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        queue_.Push(clock_->Now() + std::max(0.0, delaySeconds), std::move(task));
    }
    wake_.notify_all();
}

void ServiceWorker::WaitUntilIdle() {
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (!busy_ && !queue_.HasDue(clock_->Now())); });
}

void ServiceWorker::RunGuarded(const TimedQueue::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        Log::Error(std::string("Service callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Service callback failed with an unknown exception");
    }
}

void ServiceWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        const double now = clock_->Now();
        if (std::optional<TimedQueue::Task> task = queue_.PopDue(now)) {
            busy_ = true;
            lock.unlock();
            RunGuarded(*task);
            task.reset();  // release captures outside the lock
            lock.lock();
            busy_ = false;
            continue;
        }
        idle_.notify_all();
        const std::optional<double> next = queue_.NextDue();
        if (!next || clock_->Stepped())
            wake_.wait(lock);
        else
            wake_.wait_for(lock, std::chrono::duration<double>(*next - now));
    }
}

}  // namespace sf
