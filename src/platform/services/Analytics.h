#pragma once
// Custom analytics events: a name and ordered parameters of text, integer,
// floating-point or boolean values, recorded once data collection has
// started. Any thread.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace sf {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

struct AnalyticsEvent {
    explicit AnalyticsEvent(std::string eventName) : name(std::move(eventName)) {}

    // Integers (not bool) become int64_t, floating point double, text string.
    template <class T>
    AnalyticsEvent& Add(std::string key, T value) {
        if constexpr (std::is_same_v<T, bool>)
            parameters.emplace_back(std::move(key), AnalyticsValue(value));
        else if constexpr (std::is_integral_v<T>)
            parameters.emplace_back(std::move(key), AnalyticsValue(static_cast<int64_t>(value)));
        else if constexpr (std::is_floating_point_v<T>)
            parameters.emplace_back(std::move(key), AnalyticsValue(static_cast<double>(value)));
        else
            parameters.emplace_back(std::move(key), AnalyticsValue(std::string(std::move(value))));
        return *this;
    }

    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void StartDataCollection() = 0;
    virtual void StopDataCollection() = 0;
    virtual bool IsCollecting() const = 0;
    // False when the event was not recorded (collection off, storage failed).
    virtual bool RecordEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace sf
