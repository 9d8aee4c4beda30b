#include "platform/services/LocalServices.h"

#include "platform/engine/Time.h"
#include "platform/services/Services.h"

namespace sf {

LocalServices::LocalServices(const ServiceSettings& settings, const std::filesystem::path& dataDir,
                             std::shared_ptr<ServiceClock> clock)
    : settings_(settings),
      clock_(std::move(clock)),
      pump_(clock_),
      reachability_(settings.internetReachable && settings.adsMode != AdsMode::Offline),
      analytics_(dataDir, clock_),
      consent_(settings, pump_),
      publisher_(settings, pump_),
      online_(settings, clock_),
      ads_(settings, clock_, &reachability_) {
    Services::Install({&ads_, &consent_, &publisher_, &online_, &analytics_, &reachability_});
}

LocalServices::~LocalServices() {
    if (Services::Ads() == &ads_) Services::Uninstall();
}

void LocalServices::Step(double seconds) {
    if (auto* manual = dynamic_cast<ManualServiceClock*>(clock_.get())) {
        manual->Advance(seconds);
        ads_.WaitUntilIdle();
        online_.WaitUntilIdle();
    }
    pump_.RunDue();
}

void LocalServices::BeginFrame(Scene&) { Step(Time::unscaledDeltaTime); }

}  // namespace sf
