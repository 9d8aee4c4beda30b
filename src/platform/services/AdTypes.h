#pragma once
// Values the advertising SDK hands over: errors, rewards, paid values,
// adapter states and app states. Errors turn themselves into text, as the
// game logs them verbatim.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

enum class AdFormat { Rewarded, AppOpen };

enum class AdErrorCode {
    Internal = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    AlreadyShown = 4,
    AnotherAdShowing = 5,
    AdDestroyed = 6,
    PresentationFailed = 7,
};

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
    // "Code: 3, Message: No fill."
    std::string ToString() const;
};

// What an impression earned: micro-units of `currencyCode`.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// A plain request: no keywords, no extras (the consent choice does not
// change what is asked for).
struct AdRequest {};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    std::string name;
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

// Per mediation adapter, in the SDK's own order.
using InitializationStatus = std::vector<AdapterStatus>;

enum class AppState { Background, Foreground };

std::string_view AdFormatName(AdFormat format);
std::string_view AppStateName(AppState state);

}  // namespace sf
