#pragma once
// Everything the local service simulators are configured by, with every
// default in one place. Identifiers are local placeholders that no real
// network would accept.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ConsentSdk.h"

namespace sf {

// How ad requests go: served, no ad to serve, no network, loads fail,
// loads succeed but showing fails.
enum class AdsMode { Fill, NoFill, Offline, FailLoad, FailShow };

// Which consent step fails, if any.
enum class ConsentFailure { None, Update, LoadForm, ShowForm };

struct MediationAdapterStub {
    std::string name;
    bool ready = true;
};

// The ad network's published test ad units, one per format.
struct TestAdUnitIds {
    std::string banner = "local-test-banner";
    std::string bigBanner = "local-test-banner";  // the network uses the banner's
    std::string interstitial = "local-test-interstitial";
    std::string rewarded = "local-test-rewarded";
    std::string rewardedInterstitial = "local-test-rewarded-interstitial";
    std::string appOpen = "local-test-app-open";
};

struct ServiceSettings {
    // ---- advertising ----
    AdsMode adsMode = AdsMode::Fill;
    double initLatencySeconds = 0.2;
    double loadLatencySeconds = 1.0;
    double showDurationSeconds = 5.0;  // video length; closing earlier earns nothing
    std::string rewardType = "local-reward";
    double rewardAmount = 1;
    int64_t paidValueMicros = 1000;
    std::string paidCurrencyCode = "XXX";  // ISO 4217 "no currency"
    std::vector<MediationAdapterStub> adapters = {{"local-network", true},
                                                  {"local-partner", false}};
    std::string rewardedAdUnitId = "local-rewarded-1";
    std::string appOpenAdUnitId = "local-app-open-1";
    TestAdUnitIds testAdUnits;

    // ---- network ----
    bool internetReachable = true;  // the offline ads mode also makes it unreachable

    // ---- consent ----
    ConsentStatus consentStatus = ConsentStatus::Required;  // reported after an update
    bool consentFormAvailable = true;
    ConsentFailure consentFailure = ConsentFailure::None;
    std::string consentTestDeviceId = "0123456789ABCDEF0123456789ABCDEF";

    // ---- publisher SDK and online services ----
    double serviceLatencySeconds = 0.1;
    bool onlineServicesFail = false;
};

// "fill", "nofill", "offline", "fail-load", "fail-show".
std::optional<AdsMode> ParseAdsMode(std::string_view text);
std::string_view AdsModeName(AdsMode mode);

// Overrides fields from a JSON object whose keys are the field names above
// (enums as their text: "nofill", "not-required", "load-form"). Returns ""
// or the first problem ("loadLatencySeconds: expected a number >= 0"); on
// error `settings` is left unchanged.
std::string ApplyServiceSettings(const nlohmann::json& json, ServiceSettings& settings);

}  // namespace sf
