#pragma once
// The ad-consent step, from Start: asks the consent SDK to update the
// consent information (not under the age of consent; debug geography the
// European Economic Area for the one test device of the services' settings,
// `consentTestDeviceId`), loads the consent form when one is available and
// shows it while consent is required; then starts the ads: the
// rewarded-video service (InitilizedSDKs(true)) and, if the game has one,
// the app-open ad controller (InitializeAppOpen(true)). After a shown form
// is dismissed the ads start and the form is loaded again, so a form still
// required is shown again.
//
// Any error the SDK reports (update, form load, form show) is handed to the
// error-level log as its text and ends this path without starting the ads;
// the publisher SDK's path (TapToPlay) still starts them. The SDK answers
// on the main thread; an answer arriving after this component has gone does
// nothing. Without a consent SDK installed it does nothing.
#include <memory>
#include <optional>

#include "platform/scene/TypeRegistry.h"
#include "platform/services/ConsentSdk.h"

namespace sf {

class GDPRScript : public Component {
public:
    // The loaded consent form, or null.
    std::shared_ptr<ConsentForm> _consentForm;

    void Start() override;

    static void Describe(TypeBuilder<GDPRScript>& t) { t.Name("GDPRScript"); }

private:
    ConsentRequestParameters RequestParameters() const;
    void OnConsentInfoUpdated(const std::optional<FormError>& error);
    void LoadConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error);
    void ShowConsentForm();
    void OnConsentFormDismissed(const std::optional<FormError>& error);
    void StartAds();
    // Logs `error` if set; whether there was one.
    static bool Failed(const std::optional<FormError>& error);
};

}  // namespace sf
