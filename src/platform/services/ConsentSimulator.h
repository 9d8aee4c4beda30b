#pragma once
// The local consent SDK. An update reports the status from the settings
// (consentStatus, consentFormAvailable); a shown form is dismissed by the
// simulated user with consent given (status Obtained). consentFailure makes
// one step report an error. Callbacks arrive through the main-thread pump
// after serviceLatencySeconds.
#include <memory>
#include <optional>

#include "platform/services/ConsentSdk.h"
#include "platform/services/ServicePump.h"
#include "platform/services/ServiceSettings.h"

namespace sf {

struct ConsentSimulatorState;

class ConsentSimulator final : public ConsentSdk {
public:
    // `pump` must outlive the simulator.
    ConsentSimulator(const ServiceSettings& settings, ServicePump& pump);
    ~ConsentSimulator() override;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  UpdateCallback onUpdated) override;
    bool IsConsentFormAvailable() const override;
    ConsentStatus Status() const override;
    void LoadConsentForm(FormLoadCallback onLoaded) override;

    // The parameters of the latest update request (for tests and the report).
    std::optional<ConsentRequestParameters> LastRequest() const;
    int FormsShown() const;

private:
    std::shared_ptr<ConsentSimulatorState> state_;
};

}  // namespace sf
