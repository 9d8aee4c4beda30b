#pragma once
// Analytics stored locally: each recorded event is appended as one JSON line
//   {"event":"level_progression","seq":1,"time":12.5,"params":{"Shop_number":2,...}}
// to analytics.jsonl in the data folder, flushed before RecordEvent returns,
// so a killed game keeps every event it reported. Parameters keep their
// order; text is escaped by the JSON writer (invalid UTF-8 is replaced, not
// fatal); non-finite numbers are written as null. Events before
// StartDataCollection are dropped (logged once). Thread-safe.
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/services/Analytics.h"
#include "platform/services/ServiceClock.h"

namespace sf {

class JsonlAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // `clock` stamps the "time" field (0 when null).
    JsonlAnalytics(std::filesystem::path dataDir, std::shared_ptr<ServiceClock> clock);

    void StartDataCollection() override;
    void StopDataCollection() override;
    bool IsCollecting() const override;
    bool RecordEvent(const AnalyticsEvent& event) override;

    std::filesystem::path filePath() const { return path_; }

private:
    bool OpenLocked();

    const std::filesystem::path path_;
    const std::shared_ptr<ServiceClock> clock_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    bool collecting_ = false;
    bool warnedNotCollecting_ = false;
    bool warnedWriteFailed_ = false;
    uint64_t seq_ = 0;
};

}  // namespace sf
