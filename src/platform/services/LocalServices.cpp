/*
 * Builds the simulators around one shared clock and pump, publishes them in the world's Services
 * and drives them once per frame.
 */
#include "platform/services/LocalServices.h"

#include "platform/engine/World.h"
#include "platform/services/Services.h"

namespace sf {

// Offline ads mode makes the whole network start as unreachable, even with internetReachable set.
// Members are built in the order the header declares them, so the clock, pump and reachability
// must stay ahead of their users.
LocalServices::LocalServices(World& world, const ServiceSettings& settings,
                             const std::filesystem::path& dataDir, std::shared_ptr<ServiceClock> clock)
    : world_(world),
      services_(world.services()),
      settings_(settings),
      clock_(std::move(clock)),
      pump_(clock_),
      reachability_(settings.internetReachable && settings.adsMode != AdsMode::Offline),
      analytics_(dataDir, clock_),
      consent_(settings, pump_),
      publisher_(settings, pump_),
      online_(settings, clock_),
      ads_(settings, clock_, &reachability_) {
    services_.Install({&ads_, &consent_, &publisher_, &online_, &analytics_, &reachability_, &settings_,
                       clock_.get()});
}

LocalServices::~LocalServices() {
    // A set installed over this one stays.
    if (services_.Ads() == &ads_) services_.Uninstall();
}

void LocalServices::Step(double seconds) {
    // With any other clock `seconds` is unused and only the pump runs. The workers are drained
    // before the pump so that their callbacks have finished when main-thread tasks run.
    if (auto* manual = dynamic_cast<ManualServiceClock*>(clock_.get())) {
        manual->Advance(seconds);
        ads_.WaitUntilIdle();
        online_.WaitUntilIdle();
    }
    pump_.RunDue();
}

void LocalServices::BeginFrame(Scene&) { Step(world_.time.unscaledDeltaTime); }

}  // namespace sf
