#pragma once
// All local service simulators built from one ServiceSettings, installed in
// Services for as long as this object lives. Add it to the engine: once per
// frame (before Update) it moves service time on and delivers main-thread
// callbacks.
//
// With a ManualServiceClock (headless runs, tests) service time is engine
// unscaled time: each frame the clock advances by the frame, the simulator
// threads finish everything now due, then the pump runs. Callbacks still
// arrive on the simulators' threads, but always in the same frame, so a run
// repeats exactly. With the default steady clock latencies are wall-clock
// time and threads deliver whenever they are due (desktop).
// The engine does not own its systems: remove this one before destroying it
// if the engine lives on.
#include <filesystem>
#include <memory>

#include "platform/engine/EngineSystem.h"
#include "platform/services/AdsSimulator.h"
#include "platform/services/ConsentSimulator.h"
#include "platform/services/JsonlAnalytics.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/OnlineServicesSimulator.h"
#include "platform/services/PublisherSimulator.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/ServicePump.h"
#include "platform/services/ServiceSettings.h"

namespace sf {

class LocalServices : public EngineSystem {
public:
    // Analytics goes to `dataDir`/analytics.jsonl.
    LocalServices(const ServiceSettings& settings, const std::filesystem::path& dataDir,
                  std::shared_ptr<ServiceClock> clock = std::make_shared<SteadyServiceClock>());
    ~LocalServices() override;
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    const ServiceSettings& settings() const { return settings_; }
    ServiceClock& clock() { return *clock_; }
    ServicePump& pump() { return pump_; }
    NetworkReachability& reachability() { return reachability_; }
    AdsSimulator& ads() { return ads_; }
    ConsentSimulator& consent() { return consent_; }
    PublisherSimulator& publisher() { return publisher_; }
    OnlineServicesSimulator& online() { return online_; }
    JsonlAnalytics& analytics() { return analytics_; }

    // One frame of service time (see above). Main thread.
    void Step(double seconds);
    void BeginFrame(Scene& scene) override;

private:
    const ServiceSettings settings_;
    const std::shared_ptr<ServiceClock> clock_;
    ServicePump pump_;
    NetworkReachability reachability_;
    JsonlAnalytics analytics_;
    ConsentSimulator consent_;
    PublisherSimulator publisher_;
    OnlineServicesSimulator online_;
    AdsSimulator ads_;
};

}  // namespace sf
