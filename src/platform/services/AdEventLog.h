#pragma once
// What the ads simulator did, in the order it happened on its thread: for
// tests, the headless report and debugging. Thread-safe.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdTypes.h"

namespace sf {

enum class AdEventKind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Impression,
    Clicked,
    Paid,
    RewardReceived,
    Hidden,
};

std::string_view AdEventKindName(AdEventKind kind);

struct AdEventRecord {
    AdEventKind kind = AdEventKind::Loaded;
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    std::string detail;  // error text, response info, reward or value
    double time = 0;     // service clock seconds
};

class AdEventLog {
public:
    void Append(AdEventRecord record);
    std::vector<AdEventRecord> Records() const;
    std::vector<AdEventKind> Kinds() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<AdEventRecord> records_;
};

}  // namespace sf
