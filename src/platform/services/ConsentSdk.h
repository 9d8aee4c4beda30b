#pragma once
// The consent SDK: refresh the consent information with request
// parameters (and debug settings), tell whether a form is available, load
// it, report the status and show the form. Callbacks arrive on the main
// thread, during a later frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sf {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    // Devices the debug geography applies to (32 hexadecimal digits each).
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct FormError {
    int code = 0;
    std::string message;
    std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

class ConsentForm {
public:
    using DismissedCallback = std::function<void(std::optional<FormError>)>;
    virtual ~ConsentForm() = default;
    // Shows the form; the callback comes when the user has dismissed it.
    virtual void Show(DismissedCallback onDismissed) = 0;
};

class ConsentSdk {
public:
    using UpdateCallback = std::function<void(std::optional<FormError>)>;
    // Exactly one of the two is set.
    using FormLoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    virtual ~ConsentSdk() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          UpdateCallback onUpdated) = 0;
    // False until an update has succeeded.
    virtual bool IsConsentFormAvailable() const = 0;
    // Unknown until an update has succeeded.
    virtual ConsentStatus Status() const = 0;
    virtual void LoadConsentForm(FormLoadCallback onLoaded) = 0;
};

}  // namespace sf
