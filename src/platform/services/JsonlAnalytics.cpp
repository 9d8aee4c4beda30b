/*
 * Turns each event into one line of JSON and appends it to a file that is opened when the first
 * event is recorded. A single mutex is held for the whole of a recording, so lines reach the file
 * in the order of their sequence numbers.
 */
#include "platform/services/JsonlAnalytics.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/log/Log.h"

namespace sf {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson ToJson(const AnalyticsValue& v) {
    return std::visit(
        [](const auto& x) -> OrderedJson {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, double>)
                if (!std::isfinite(x)) return nullptr;
            return x;
        },
        v);
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(std::filesystem::path dataDir, std::shared_ptr<ServiceClock> clock)
    : path_(std::move(dataDir) / kFileName), clock_(std::move(clock)) {}

void JsonlAnalytics::StartDataCollection() {
    std::lock_guard lock(mutex_);
    collecting_ = true;
}

void JsonlAnalytics::StopDataCollection() {
    std::lock_guard lock(mutex_);
    collecting_ = false;
}

bool JsonlAnalytics::IsCollecting() const {
    std::lock_guard lock(mutex_);
    return collecting_;
}

// The caller must hold mutex_. An error creating the folder does not throw; whether the file opens
// decides the result.
bool JsonlAnalytics::OpenLocked() {
    if (out_.is_open()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    return out_.is_open();
}

bool JsonlAnalytics::RecordEvent(const AnalyticsEvent& event) {
    std::lock_guard lock(mutex_);
    if (!collecting_) {
        if (!warnedNotCollecting_)
            Log::Info("Analytics: data collection has not started; event \"" + event.name + "\" dropped.");
        warnedNotCollecting_ = true;
        return false;
    }
    OrderedJson params = OrderedJson::object();
    // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 is written
    // as a=3, b=2.
    for (const auto& [key, value] : event.parameters) params[key] = ToJson(value);
    // The number is used up even if the write then fails, so a gap such as 1, 3 marks a lost
    // event. Events dropped while collection is off take no number.
    OrderedJson line = {{"event", event.name},
                        {"seq", ++seq_},
                        {"time", clock_ ? clock_->Now() : 0.0},
                        {"params", std::move(params)}};
    // An indent of -1 keeps the object on one line, as the line-based format needs.
    const std::string text = line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    if (OpenLocked()) {
        out_ << text << '\n';
        out_.flush();
    }
    if (!out_.is_open() || !out_.good()) {
        if (!warnedWriteFailed_) Log::Error("Analytics: cannot write " + path_.string());
        warnedWriteFailed_ = true;
        // Closing makes OpenLocked open the file afresh for the next event, so recording can
        // resume after a failure.
        out_.close();
        out_.clear();
        return false;
    }
    return true;
}

}  // namespace sf
