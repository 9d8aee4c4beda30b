#pragma once
// The time the service simulators schedule by. The steady clock follows the
// wall clock (desktop); the manual clock moves only when told to, so tests
// and frame-driven headless runs decide exactly when latencies elapse.
// Waiting workers sleep on a stepped clock until it steps.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sf {

class ServiceClock {
public:
    using Listener = std::function<void()>;

    virtual ~ServiceClock() = default;
    // Seconds since an arbitrary start; never decreases. Any thread.
    virtual double Now() const = 0;
    // True when time moves only through steps (see ManualServiceClock).
    virtual bool Stepped() const = 0;

    // Called after every step, on the stepping thread. Removal waits for a
    // notification in progress, so a listener never runs after removal.
    int AddStepListener(Listener listener);
    void RemoveStepListener(int token);

protected:
    void NotifyStep();

private:
    std::mutex listenersMutex_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

class SteadyServiceClock final : public ServiceClock {
public:
    double Now() const override;
    bool Stepped() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ManualServiceClock final : public ServiceClock {
public:
    double Now() const override { return now_.load(); }
    bool Stepped() const override { return true; }
    // Moves time on by `seconds` (negative counts as 0) and wakes waiters.
    void Advance(double seconds);

private:
    std::atomic<double> now_{0};
};

}  // namespace sf
