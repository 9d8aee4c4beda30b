#pragma once
// The local online services: initialisation completes on the simulator's
// own thread after serviceLatencySeconds, or fails when onlineServicesFail.
#include <atomic>
#include <memory>
#include <thread>

#include "platform/services/OnlineServices.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceWorker.h"

namespace sf {

class OnlineServicesSimulator final : public OnlineServices {
public:
    OnlineServicesSimulator(const ServiceSettings& settings, std::shared_ptr<ServiceClock> clock);

    void InitializeAsync(InitCallback onComplete) override;
    bool IsInitialized() const override { return *initialized_; }

    void WaitUntilIdle() { worker_.WaitUntilIdle(); }
    std::thread::id ThreadId() const { return worker_.ThreadId(); }

private:
    double latency_;
    bool fail_;
    std::shared_ptr<std::atomic<bool>> initialized_ = std::make_shared<std::atomic<bool>>(false);
    ServiceWorker worker_;  // last: stopped first
};

}  // namespace sf
