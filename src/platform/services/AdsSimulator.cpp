/*
 * Simulates an advertising SDK with local settings: loads, shows, rewards and failures become
 * delayed tasks on a service worker. The state lives in a shared AdsSimulatorCore, which queued
 * tasks hold strongly and ads hold weakly. A load decides its outcome at the call and later
 * delivers a SimulatedAd or an error; showing that ad opens a session, which either Finish or
 * CloseFullScreen ends. Session and settings changes happen under the core's mutex, while the
 * tasks raise events and run callbacks without holding it, so handlers can call back in.
 */
#include "platform/services/AdsSimulator.h"

#include <atomic>
#include <mutex>

#include "platform/log/Log.h"

namespace sf {

class SimulatedAd;

struct AdsSimulatorCore {
    struct Session {
        uint64_t id = 0;
        // Keeps the ad alive for the whole show, even if the game drops its own pointer.
        std::shared_ptr<SimulatedAd> ad;
        FullScreenAd::RewardCallback onReward;
        double startedAt = 0;
        double duration = 0;
    };

    AdsSimulatorCore(const ServiceSettings& s, std::shared_ptr<ServiceClock> c,
                     const NetworkReachability* r)
        : clock(std::move(c)), reachability(r), settings(s) {}

    // Requires `mutex`; drops the task once the simulator is gone.
    void PostLocked(double delay, TimedQueue::Task task) {
        if (worker) worker->Post(delay, std::move(task));
    }
    // Tasks call this without holding `mutex`; the log has its own lock.
    void Record(AdEventKind kind, AdFormat format, const std::string& unit, std::string detail) {
        log.Append({kind, format, unit, std::move(detail), clock->Now()});
    }
    std::optional<AdError> LoadFailureLocked(const std::string& unit) const;
    std::optional<AdError> ShowFailureLocked(SimulatedAd& ad) const;
    void Show(const std::shared_ptr<AdsSimulatorCore>& self, std::shared_ptr<SimulatedAd> ad,
              FullScreenAd::RewardCallback onReward);
    void Finish(uint64_t sessionId);

    const std::shared_ptr<ServiceClock> clock;
    // Borrowed, and may be null, in which case only the mode decides whether loads are offline.
    const NetworkReachability* const reachability;
    mutable std::mutex mutex;
    ServiceSettings settings;
    // Borrowed from the simulator, whose destructor sets it to null. Use it only under `mutex`.
    ServiceWorker* worker = nullptr;
    AdEventLog log;
    ServiceSignal<void(AppState)> appStateChanged;
    bool pauseWhileFullScreen = false;
    uint64_t nextResponse = 1;
    // Starts at 1, so the id 0 of a default Session matches no real one.
    uint64_t nextSession = 1;
    // Empty when no ad covers the screen. Having a single slot is what enforces one ad at a time.
    std::optional<Session> showing;
};

class SimulatedAd final : public FullScreenAd, public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(std::weak_ptr<AdsSimulatorCore> core, AdFormat format, std::string unit,
                std::string responseInfo)
        : core_(std::move(core)), format_(format), unit_(std::move(unit)),
          responseInfo_(std::move(responseInfo)) {}

    AdFormat format() const override { return format_; }
    const std::string& adUnitId() const override { return unit_; }
    // Does not look at whether another ad is showing, so Show can still fail after this returns
    // true.
    bool CanShowAd() const override { return !used && !destroyed && !core_.expired(); }
    void Show(RewardCallback onReward) override {
        std::shared_ptr<AdsSimulatorCore> core = core_.lock();
        if (!core) {
            Log::Error("An ad was shown after its SDK shut down; nothing happens.");
            return;
        }
        // shared_from_this needs the ad to be owned by a shared_ptr, which Load ensures with
        // make_shared.
        core->Show(core, shared_from_this(), std::move(onReward));
    }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return responseInfo_; }

    // Atomic because CanShowAd, Destroy and the worker's tasks touch these flags without the
    // core's mutex.
    std::atomic<bool> used{false};
    std::atomic<bool> destroyed{false};

private:
    // Weak, because the core's session owns the ad being shown; a strong pointer back would form a
    // cycle.
    std::weak_ptr<AdsSimulatorCore> core_;
    const AdFormat format_;
    const std::string unit_;
    const std::string responseInfo_;
};

namespace {

std::string FirstReadyAdapter(const ServiceSettings& s) {
    for (const MediationAdapterStub& a : s.adapters)
        if (a.ready) return a.name;
    return "none";
}

// Raises an ad event unless the game has destroyed the ad meanwhile.
template <class Fn>
void Deliver(const SimulatedAd& ad, Fn&& raise) {
    if (!ad.destroyed) raise();
}

}  // namespace

// The order decides which error wins: an empty unit id comes first, then being offline, then the
// mode. In NoFill mode with the network unreachable, the caller gets NetworkError.
std::optional<AdError> AdsSimulatorCore::LoadFailureLocked(const std::string& unit) const {
    if (unit.empty()) return AdError{AdErrorCode::InvalidRequest, "Invalid request: the ad unit id is empty."};
    const bool offline = settings.adsMode == AdsMode::Offline ||
                         (reachability && !reachability->IsReachable());
    if (offline) return AdError{AdErrorCode::NetworkError, "Network error: the device is offline."};
    if (settings.adsMode == AdsMode::NoFill) return AdError{AdErrorCode::NoFill, "No fill."};
    if (settings.adsMode == AdsMode::FailLoad)
        return AdError{AdErrorCode::Internal, "Internal error: the request failed (local setting fail-load)."};
    return std::nullopt;
}

std::optional<AdError> AdsSimulatorCore::ShowFailureLocked(SimulatedAd& ad) const {
    // Every show attempt uses the ad up, failed or not: ads are single-use.
    const bool wasUsed = ad.used.exchange(true);
    if (ad.destroyed) return AdError{AdErrorCode::AdDestroyed, "The ad has been destroyed."};
    if (wasUsed) return AdError{AdErrorCode::AlreadyShown, "The ad has already been shown."};
    if (showing) return AdError{AdErrorCode::AnotherAdShowing, "Another ad is showing."};
    if (settings.adsMode == AdsMode::FailShow)
        return AdError{AdErrorCode::PresentationFailed,
                       "The ad could not be presented (local setting fail-show)."};
    return std::nullopt;
}

// `self` is this same core as a shared_ptr; the queued tasks copy it so that the core outlives
// them.
void AdsSimulatorCore::Show(const std::shared_ptr<AdsSimulatorCore>& self,
                            std::shared_ptr<SimulatedAd> ad, FullScreenAd::RewardCallback onReward) {
    std::lock_guard lock(mutex);
    if (std::optional<AdError> failure = ShowFailureLocked(*ad)) {
        // The failure is reported from a task, because raising the event here would run game
        // handlers while `mutex` is held.
        PostLocked(0, [self, ad, error = *failure] {
            self->Record(AdEventKind::DisplayFailed, ad->format(), ad->adUnitId(), error.ToString());
            Deliver(*ad, [&] { ad->events.failedToOpen.Raise(error); });
        });
        return;
    }
    const uint64_t id = nextSession++;
    showing = Session{id, ad, std::move(onReward), clock->Now(), settings.showDurationSeconds};
    // Copied now, since `settings` is guarded by `mutex` and the task runs without it.
    const AdValue value{settings.paidValueMicros, settings.paidCurrencyCode};
    PostLocked(0, [self, ad, value] {
        const AdFormat f = ad->format();
        self->Record(AdEventKind::Displayed, f, ad->adUnitId(), "");
        // Deliver checks the destroyed flag before each event. If the `opened` handler destroys
        // the ad, the later events are not raised, but their log records are still written.
        Deliver(*ad, [&] { ad->events.opened.Raise(); });
        self->Record(AdEventKind::Impression, f, ad->adUnitId(), "");
        Deliver(*ad, [&] { ad->events.impressionRecorded.Raise(); });
        self->Record(AdEventKind::Paid, f, ad->adUnitId(),
                     std::to_string(value.valueMicros) + " " + value.currencyCode);
        Deliver(*ad, [&] { ad->events.paid.Raise(value); });
    });
    PostLocked(settings.showDurationSeconds, [self, id] { self->Finish(id); });
}

void AdsSimulatorCore::Finish(uint64_t sessionId) {
    Session session;
    Reward reward;
    {
        std::lock_guard lock(mutex);
        // The id matters when a new ad follows an early close: if session 1 is closed and session
        // 2 opens, Finish(1) finds id 2 and returns, leaving session 2 to its own finish.
        if (!showing || showing->id != sessionId) return;  // closed early
        // The session is moved out and the slot freed before any callback runs. A reward or
        // `closed` handler can then show another ad without deadlocking on `mutex` or being
        // refused because this one still counts as showing.
        session = std::move(*showing);
        showing.reset();
        reward = {settings.rewardType, settings.rewardAmount};
    }
    SimulatedAd& ad = *session.ad;
    // The reward comes before `closed`, and only for rewarded ads that the game has not destroyed.
    // The Hidden record below is written either way.
    if (ad.format() == AdFormat::Rewarded && !ad.destroyed) {
        Record(AdEventKind::RewardReceived, ad.format(), ad.adUnitId(),
               reward.type + " " + std::to_string(reward.amount));
        if (session.onReward) session.onReward(reward);
    }
    Record(AdEventKind::Hidden, ad.format(), ad.adUnitId(), "");
    Deliver(ad, [&] { ad.events.closed.Raise(); });
}

// ---- the simulator ----

AdsSimulator::AdsSimulator(const ServiceSettings& settings, std::shared_ptr<ServiceClock> clock,
                           const NetworkReachability* reachability)
    : core_(std::make_shared<AdsSimulatorCore>(settings, clock, reachability)), worker_(clock) {
    core_->worker = &worker_;
}

AdsSimulator::~AdsSimulator() {
    // Taking the lock lets a thread that is inside PostLocked finish with the worker before the
    // pointer is cleared.
    std::lock_guard lock(core_->mutex);
    core_->worker = nullptr;
}

void AdsSimulator::Initialize(InitCallback onComplete) {
    std::lock_guard lock(core_->mutex);
    // The adapter list is captured at the call; only its delivery waits for the latency.
    InitializationStatus status;
    for (const MediationAdapterStub& a : core_->settings.adapters)
        status.push_back({a.name, a.ready ? AdapterState::Ready : AdapterState::NotReady,
                          a.ready ? "Ready (local stub)" : "Not ready (local stub)"});
    core_->PostLocked(core_->settings.initLatencySeconds,
                      [onComplete = std::move(onComplete), status] {
                          if (onComplete) onComplete(status);
                      });
}

void AdsSimulator::SetPauseAppWhileFullScreen(bool pause) {
    std::lock_guard lock(core_->mutex);
    core_->pauseWhileFullScreen = pause;
}

bool AdsSimulator::PausesAppWhileFullScreen() const {
    std::lock_guard lock(core_->mutex);
    return core_->pauseWhileFullScreen;
}

void AdsSimulator::LoadRewardedAd(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
    Load(AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}

void AdsSimulator::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
    Load(AdFormat::AppOpen, adUnitId, std::move(onLoaded));
}

void AdsSimulator::Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) {
    std::lock_guard lock(core_->mutex);
    // The outcome is fixed here, not when the latency ends. A SetMode call made while a load is
    // pending affects later loads only.
    const std::optional<AdError> failure = core_->LoadFailureLocked(adUnitId);
    // Failed loads also use up a response number, so the ids of successful ads can have gaps.
    const std::string response = "ResponseId: local-response-" + std::to_string(core_->nextResponse++) +
                                 ", Adapter: " + FirstReadyAdapter(core_->settings) +
                                 ", AdUnit: " + adUnitId;
    // The task holds the core strongly to log its result, but passes only this weak pointer to the
    // ad.
    std::weak_ptr<AdsSimulatorCore> weak = core_;
    core_->PostLocked(core_->settings.loadLatencySeconds, [core = core_, weak, format, adUnitId, failure,
                                                           response, onLoaded = std::move(onLoaded)] {
        if (failure) {
            core->Record(AdEventKind::LoadFailed, format, adUnitId, failure->ToString());
            if (onLoaded) onLoaded(nullptr, failure);
            return;
        }
        auto ad = std::make_shared<SimulatedAd>(weak, format, adUnitId, response);
        // Recorded before the callback, so Loaded precedes whatever the callback causes. The task
        // does not hold `mutex`, so `onLoaded` may show the ad at once.
        core->Record(AdEventKind::Loaded, format, adUnitId, response);
        if (onLoaded) onLoaded(std::move(ad), std::nullopt);
    });
}

ServiceSignal<void(AppState)>& AdsSimulator::appStateChanged() { return core_->appStateChanged; }

void AdsSimulator::NotifyAppState(AppState state) {
    std::lock_guard lock(core_->mutex);
    core_->PostLocked(0, [core = core_, state] { core->appStateChanged.Raise(state); });
}

std::optional<FullScreenView> AdsSimulator::FullScreen() const {
    std::lock_guard lock(core_->mutex);
    if (!core_->showing) return std::nullopt;
    const AdsSimulatorCore::Session& s = *core_->showing;
    // Elapsed time is worked out at each call: a show started at 10 and queried at 13 reports 3
    // seconds.
    return FullScreenView{s.ad->format(), s.ad->adUnitId(), core_->clock->Now() - s.startedAt, s.duration};
}

void AdsSimulator::CloseFullScreen() {
    AdsSimulatorCore::Session session;  // its reward callback dies outside the lock
    std::lock_guard lock(core_->mutex);
    if (!core_->showing) return;
    session = std::move(*core_->showing);
    core_->showing.reset();  // the pending finish finds no session: no reward
    // The game still gets `closed`, but from a task, so its handler does not run under the lock
    // held here.
    core_->PostLocked(0, [core = core_, ad = session.ad] {
        core->Record(AdEventKind::Hidden, ad->format(), ad->adUnitId(), "closed early");
        Deliver(*ad, [&] { ad->events.closed.Raise(); });
    });
}

// A click leaves the session open, so the ad still finishes and rewards as usual.
void AdsSimulator::ClickFullScreen() {
    std::lock_guard lock(core_->mutex);
    if (!core_->showing) return;
    std::shared_ptr<SimulatedAd> ad = core_->showing->ad;
    core_->PostLocked(0, [core = core_, ad] {
        core->Record(AdEventKind::Clicked, ad->format(), ad->adUnitId(), "");
        Deliver(*ad, [&] { ad->events.clicked.Raise(); });
    });
}

// Applies to loads and shows made from now on. An ad loaded earlier still fails to present if the
// mode is FailShow when it is shown.
void AdsSimulator::SetMode(AdsMode mode) {
    std::lock_guard lock(core_->mutex);
    core_->settings.adsMode = mode;
}

// The reference points into the core, so it must not be kept beyond the simulator's life.
const AdEventLog& AdsSimulator::events() const { return core_->log; }

}  // namespace sf
