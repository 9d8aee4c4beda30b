/*
 * Simulates the publisher's start-up through a delayed pump task and keeps a list of the level
 * notifications it is given. Level calls are recorded whether or not start-up has completed.
 */
#include "platform/services/PublisherSimulator.h"

#include <string>

#include "platform/log/Log.h"

namespace sf {

PublisherSimulator::PublisherSimulator(const ServiceSettings& settings, ServicePump& pump)
    : latency_(settings.serviceLatencySeconds), pump_(pump) {}

void PublisherSimulator::SetReadyCallback(std::function<void()> onReady) {
    std::lock_guard lock(state_->mutex);
    state_->onReady = std::move(onReady);
}

// Two calls before the task runs give one ready callback; a call after it has run posts another
// task and so gives a second one.
void PublisherSimulator::Initialize() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->initializing) return;
        state_->initializing = true;
    }
    pump_.Post(latency_, [s = state_] {
        std::function<void()> onReady;
        {
            std::lock_guard lock(s->mutex);
            // Cleared before the callback runs, so the callback may call Initialize again.
            s->initializing = false;
            s->ready = true;
            // Read now rather than at Initialize, so a callback set in the meantime is the one
            // used. It is copied to be called without the mutex, which is not recursive and which
            // IsReady and SetReadyCallback also take.
            onReady = s->onReady;
        }
        if (onReady) onReady();
    });
}

bool PublisherSimulator::IsReady() const {
    std::lock_guard lock(state_->mutex);
    return state_->ready;
}

void PublisherSimulator::Record(LevelNotification n) {
    Log::Info(std::string("Publisher: level ") + std::to_string(n.level) +
              (n.kind == LevelNotification::Kind::Started ? " started" : " completed"));
    std::lock_guard lock(state_->mutex);
    state_->notifications.push_back(n);
}

void PublisherSimulator::LevelStarted(int level, LevelType type) {
    Record({LevelNotification::Kind::Started, level, type});
}

void PublisherSimulator::LevelCompleted(int level, LevelType type) {
    Record({LevelNotification::Kind::Completed, level, type});
}

std::vector<LevelNotification> PublisherSimulator::Notifications() const {
    std::lock_guard lock(state_->mutex);
    return state_->notifications;
}

}  // namespace sf
