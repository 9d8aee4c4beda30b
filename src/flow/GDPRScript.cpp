/*
 * Takes the player through ad consent as a chain of SDK callbacks, each starting the next step:
 * update, form load, form show, ads. Every callback first checks for an error, which stops the
 * chain there. The two ways past the form, none available or consent not required, go straight to
 * StartAds. The loaded form is the only state kept between steps.
 */
#include "flow/GDPRScript.h"

#include <utility>

#include "ads/AdMediationManager.h"
#include "ads/AdServices.h"
#include "ads/AppOpenAdController.h"
#include "platform/log/Log.h"
#include "platform/scene/Handle.h"
#include "platform/services/Services.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// Wraps a member of the live script as an SDK callback; once the script has
// gone the callback does nothing.
template <class... Args>
auto WhileAlive(GDPRScript* script, void (GDPRScript::*member)(Args...)) {
    // Captures a handle instead of the bare pointer and resolves it when the answer arrives, since
    // the script may be destroyed while the SDK is working.
    return [self = Ref<GDPRScript>(script), member](auto&&... args) {
        if (GDPRScript* live = self.Get()) (live->*member)(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

void GDPRScript::Start() {
    ConsentSdk* consent = world().services().Consent();
    if (!consent) return;
    consent->RequestConsentInfoUpdate(RequestParameters(), WhileAlive(this, &GDPRScript::OnConsentInfoUpdated));
}

ConsentRequestParameters GDPRScript::RequestParameters() const {
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugSettings.geography = DebugGeography::Eea;
    parameters.debugSettings.testDeviceHashedIds = {AdSettingsOf(world()).consentTestDeviceId};
    return parameters;
}

bool GDPRScript::Failed(const std::optional<FormError>& error) {
    if (error) Log::Error(error->ToString());
    return error.has_value();
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    // Returning here leaves the ads unstarted by this path; an error is not treated as consent not
    // being needed.
    if (Failed(error)) return;
    ConsentSdk* consent = world().services().Consent();
    if (consent && consent->IsConsentFormAvailable())
        LoadConsentForm();
    else
        StartAds();
}

void GDPRScript::LoadConsentForm() {
    ConsentSdk* consent = world().services().Consent();
    if (!consent) return;
    consent->LoadConsentForm(WhileAlive(this, &GDPRScript::OnConsentFormLoaded));
}

void GDPRScript::OnConsentFormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error) {
    if (Failed(error)) return;
    // Kept in the member because showing ends in a later callback, so the form has to outlive this
    // one.
    _consentForm = std::move(form);
    ConsentSdk* consent = world().services().Consent();
    // Asked only now, after the load, so that it reflects the current status; this also decides
    // whether a form reloaded after dismissal is shown again.
    if (consent && consent->Status() == ConsentStatus::Required)
        ShowConsentForm();
    else
        StartAds();
}

void GDPRScript::ShowConsentForm() {
    if (!_consentForm) return;
    _consentForm->Show(WhileAlive(this, &GDPRScript::OnConsentFormDismissed));
}

void GDPRScript::OnConsentFormDismissed(const std::optional<FormError>& error) {
    if (Failed(error)) return;
    // Ads start before the reload, so they do not wait for it. If the reloaded form then finds
    // consent no longer required, StartAds runs a second time.
    StartAds();
    LoadConsentForm();
}

void GDPRScript::StartAds() {
    // The two services are looked up independently, so a game without one still starts the other.
    if (AdMediationManager* ads = AdMediationManager::Instance(*this)) ads->InitilizedSDKs(true);
    if (AppOpenAdController* appOpen = Shared(*this).AppOpenAdController.instance.Get())
        appOpen->InitializeAppOpen(true);
}

}  // namespace sf
