/*
 * Declares a publisher simulator whose changing data sits in one mutex-guarded block, shared
 * between the object and its queued pump tasks. Initialize and its task move the start-up flags,
 * while the level methods only append to the list.
 */
#pragma once
// The local publisher SDK: ready after serviceLatencySeconds (through the
// main-thread pump); level notifications are recorded and logged.
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/PublisherSdk.h"
#include "platform/services/ServicePump.h"
#include "platform/services/ServiceSettings.h"

namespace sf {

struct LevelNotification {
    enum class Kind { Started, Completed };
    Kind kind = Kind::Started;
    int level = 0;
    LevelType type = LevelType::Regular;
    // Compares kind, level and type, so a recorded list can be checked against an expected one
    // with ==.
    bool operator==(const LevelNotification&) const = default;
};

class PublisherSimulator final : public PublisherSdk {
public:
    // `pump` must outlive the simulator.
    PublisherSimulator(const ServiceSettings& settings, ServicePump& pump);

    void SetReadyCallback(std::function<void()> onReady) override;
    void Initialize() override;
    bool IsReady() const override;
    void LevelStarted(int level, LevelType type) override;
    void LevelCompleted(int level, LevelType type) override;

    std::vector<LevelNotification> Notifications() const;

private:
    // The mutex guards every other field here.
    struct State {
        std::mutex mutex;
        std::function<void()> onReady;
        // True from an accepted Initialize until its task runs.
        bool initializing = false;
        // Once true it stays true, even while a later Initialize is pending.
        bool ready = false;
        std::vector<LevelNotification> notifications;
    };
    void Record(LevelNotification n);

    double latency_;
    ServicePump& pump_;
    // Shared so that a task still queued when the simulator is destroyed has valid state to work
    // on.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sf
