#pragma once
// All local service simulators of one world, built from one
// ServiceSettings and installed in the world's Services for as long as this
// object lives. Each world has its own: its own simulator threads, pump and
// clock, so two games side by side never see each other's callbacks.
// Install it in the engine (engine.Install<LocalServices>(settings,
// dataDir, clock)): once per frame (before Update) it moves service time on
// and delivers main-thread callbacks.
//
// With a ManualServiceClock (headless runs, tests) service time is engine
// unscaled time: each frame the clock advances by the frame, the simulator
// threads finish everything now due, then the pump runs. Callbacks still
// arrive on the simulators' threads, but always in the same frame, so a run
// repeats exactly. With the default steady clock latencies are wall-clock
// time and threads deliver whenever they are due (desktop).
// Made by hand instead, it must be removed from the engine before it goes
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

class Services;
class World;

class LocalServices : public EngineSystem {
public:
    // Analytics goes to `dataDir`/analytics.jsonl. The world's Services must
    // be installed already (and outlive this object, as it does when both
    // are parts of the world).
    LocalServices(World& world, const ServiceSettings& settings, const std::filesystem::path& dataDir,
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
    World& world_;
    Services& services_;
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
