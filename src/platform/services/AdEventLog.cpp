/*
 * Keeps a growing list of ad events behind one mutex. Append adds at the end, and the readers
 * return copies made under the lock, so a caller can walk its result while other threads go on
 * appending.
 */
#include "platform/services/AdEventLog.h"

namespace sf {

std::string_view AdEventKindName(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return "loaded";
        case AdEventKind::LoadFailed: return "load-failed";
        case AdEventKind::Displayed: return "displayed";
        case AdEventKind::DisplayFailed: return "display-failed";
        case AdEventKind::Impression: return "impression";
        case AdEventKind::Clicked: return "clicked";
        case AdEventKind::Paid: return "paid";
        case AdEventKind::RewardReceived: return "reward-received";
        case AdEventKind::Hidden: return "hidden";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn when a
    // new kind has no name.
    return "?";
}

void AdEventLog::Append(AdEventRecord record) {
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(record));
}

std::vector<AdEventRecord> AdEventLog::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<AdEventKind> AdEventLog::Kinds() const {
    std::lock_guard lock(mutex_);
    std::vector<AdEventKind> kinds;
    for (const AdEventRecord& r : records_) kinds.push_back(r.kind);
    return kinds;
}

void AdEventLog::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace sf
