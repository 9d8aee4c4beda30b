/*
 * Answers consent requests from the settings, with errors where a failure step is configured. Each
 * request posts a task to the pump, and the outcome is worked out when that task runs, not when
 * the call is made. The normal order is update, load, show, because a load that runs before a
 * successful update ends in an error. Queued tasks share ownership of the state block, so they can
 * still run after the simulator is gone. The mutex is released before a callback runs, so
 * callbacks may call back into the simulator.
 */
#include "platform/services/ConsentSimulator.h"

#include <mutex>

#include "platform/log/Log.h"

namespace sf {

struct ConsentSimulatorState {
    ConsentSimulatorState(const ServiceSettings& s, ServicePump& p) : settings(s), pump(p) {}

    // Gives the error for `step` if the settings make that step fail, otherwise nothing. It reads
    // only the const settings, so callers need not hold the mutex.
    std::optional<FormError> FailureAt(ConsentFailure step) const {
        if (settings.consentFailure != step) return std::nullopt;
        // The step's enum value is both the index into this table and the reported error code, so
        // the entries must stay in the order of ConsentFailure and a new step needs a new entry.
        static const char* const kMessages[] = {"", "Consent information could not be updated.",
                                                "The consent form could not be loaded.",
                                                "The consent form could not be shown."};
        return FormError{static_cast<int>(step), kMessages[static_cast<int>(step)]};
    }

    const ServiceSettings settings;
    ServicePump& pump;
    // Guards the fields below; settings never change after construction.
    mutable std::mutex mutex;
    bool updated = false;
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<ConsentRequestParameters> lastRequest;
    int formsShown = 0;
};

namespace {

class SimulatedConsentForm final : public ConsentForm {
public:
    explicit SimulatedConsentForm(std::weak_ptr<ConsentSimulatorState> state) : state_(std::move(state)) {}

    void Show(DismissedCallback onDismissed) override {
        // Locking fails once the simulator and every queued task holding the state are gone. The
        // callback is then dropped without being called.
        std::shared_ptr<ConsentSimulatorState> s = state_.lock();
        if (!s) {
            Log::Error("A consent form was shown after its SDK shut down; nothing happens.");
            return;
        }
        s->pump.Post(s->settings.serviceLatencySeconds, [s, onDismissed = std::move(onDismissed)] {
            std::optional<FormError> error = s->FailureAt(ConsentFailure::ShowForm);
            // A failed show leaves the status as it was and is not counted in formsShown.
            if (!error) {
                std::lock_guard lock(s->mutex);
                ++s->formsShown;
                s->status = ConsentStatus::Obtained;
            }
            if (onDismissed) onDismissed(error);
        });
    }

private:
    // Weak, so a form the game keeps does not hold the state alive after the simulator.
    std::weak_ptr<ConsentSimulatorState> state_;
};

}  // namespace

ConsentSimulator::ConsentSimulator(const ServiceSettings& settings, ServicePump& pump)
    : state_(std::make_shared<ConsentSimulatorState>(settings, pump)) {}

ConsentSimulator::~ConsentSimulator() = default;

void ConsentSimulator::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                UpdateCallback onUpdated) {
    {
        std::lock_guard lock(state_->mutex);
        state_->lastRequest = parameters;
    }
    // The task captures the state, not `this`. A failed update leaves `updated` alone, so a
    // success from an earlier request still counts.
    state_->pump.Post(state_->settings.serviceLatencySeconds, [s = state_, onUpdated = std::move(onUpdated)] {
        std::optional<FormError> error = s->FailureAt(ConsentFailure::Update);
        if (!error) {
            std::lock_guard lock(s->mutex);
            // With consentStatus Required, the first update gives Required, a shown form turns it
            // into Obtained, and a second update leaves Obtained in place.
            s->updated = true;
            // An answer already given stays given.
            if (s->status != ConsentStatus::Obtained) s->status = s->settings.consentStatus;
        }
        if (onUpdated) onUpdated(error);
    });
}

bool ConsentSimulator::IsConsentFormAvailable() const {
    std::lock_guard lock(state_->mutex);
    return state_->updated && state_->settings.consentFormAvailable;
}

ConsentStatus ConsentSimulator::Status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

void ConsentSimulator::LoadConsentForm(FormLoadCallback onLoaded) {
    state_->pump.Post(state_->settings.serviceLatencySeconds, [s = state_, onLoaded = std::move(onLoaded)] {
        std::optional<FormError> error = s->FailureAt(ConsentFailure::LoadForm);
        bool available;
        {
            std::lock_guard lock(s->mutex);
            // Read when the task runs, so a load requested right after an update can succeed if
            // the update's task has run by then.
            available = s->updated && s->settings.consentFormAvailable;
        }
        // A configured load failure takes precedence over this error, so the callback gets one
        // cause only.
        if (!error && !available) error = FormError{9, "No consent form is available."};
        if (!onLoaded) return;
        if (error)
            onLoaded(nullptr, error);
        else
            onLoaded(std::make_shared<SimulatedConsentForm>(s), std::nullopt);
    });
}

std::optional<ConsentRequestParameters> ConsentSimulator::LastRequest() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastRequest;
}

int ConsentSimulator::FormsShown() const {
    std::lock_guard lock(state_->mutex);
    return state_->formsShown;
}

}  // namespace sf
