/*
 * Turns ad errors, ad formats and app states into short text for logs and reports, with error
 * codes printed as their numbers.
 */
#include "platform/services/AdTypes.h"

namespace sf {

std::string AdError::ToString() const {
    return "Code: " + std::to_string(static_cast<int>(code)) + ", Message: " + message;
}

std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "app-open";
}

std::string_view AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

}  // namespace sf
