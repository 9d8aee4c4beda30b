/*
 * Turns a JSON object into changes to ServiceSettings, driven by a table that maps each accepted
 * key to a small reader function. ApplyServiceSettings looks up every key in that table and lets
 * its reader write into a working copy. The readers share typed helpers that check the JSON value
 * and throw SettingError when it does not fit; the exception stays inside and becomes a returned
 * message. The enum name tables serve both this path and the plain text conversions of AdsMode.
 */
#include "platform/services/ServiceSettings.h"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace sf {
namespace {

using Json = nlohmann::json;

// Carries only what was expected; ApplyServiceSettings puts the key in front, so helpers need not
// know which setting they read.
struct SettingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Finds the enum value by exact, case-sensitive name. A value that is not a string takes the same
// error path as an unknown name.
template <class E, size_t N>
E ReadEnum(const Json& j, const std::array<std::pair<std::string_view, E>, N>& names) {
    if (j.is_string())
        for (const auto& [name, value] : names)
            if (j.get<std::string>() == name) return value;
    // Builds the message from the table, so a new entry shows up by itself. For kConsentFailures
    // it reads "expected one of none|update|load-form|show-form".
    std::string expected;
    for (const auto& n : names) expected += (expected.empty() ? "" : "|") + std::string(n.first);
    throw SettingError("expected one of " + expected);
}

constexpr std::array<std::pair<std::string_view, AdsMode>, 5> kAdsModes = {{
    {"fill", AdsMode::Fill},
    {"nofill", AdsMode::NoFill},
    {"offline", AdsMode::Offline},
    {"fail-load", AdsMode::FailLoad},
    {"fail-show", AdsMode::FailShow},
}};
constexpr std::array<std::pair<std::string_view, ConsentStatus>, 4> kConsentStatuses = {{
    {"unknown", ConsentStatus::Unknown},
    {"not-required", ConsentStatus::NotRequired},
    {"required", ConsentStatus::Required},
    {"obtained", ConsentStatus::Obtained},
}};
constexpr std::array<std::pair<std::string_view, ConsentFailure>, 4> kConsentFailures = {{
    {"none", ConsentFailure::None},
    {"update", ConsentFailure::Update},
    {"load-form", ConsentFailure::LoadForm},
    {"show-form", ConsentFailure::ShowForm},
}};

// Accepts whole and fractional numbers, so 2 and 0.25 pass and 0 means no delay, while -1 or "2"
// throws.
double Seconds(const Json& j) {
    if (!j.is_number() || j.get<double>() < 0) throw SettingError("expected a number >= 0");
    return j.get<double>();
}
double Number(const Json& j) {
    if (!j.is_number()) throw SettingError("expected a number");
    return j.get<double>();
}
// Goes by how the number is written in the JSON: 1000 is accepted, but 1000.0 is parsed as
// floating point and throws.
int64_t Integer(const Json& j) {
    if (!j.is_number_integer()) throw SettingError("expected an integer");
    return j.get<int64_t>();
}
bool Flag(const Json& j) {
    if (!j.is_boolean()) throw SettingError("expected true or false");
    return j.get<bool>();
}
std::string Text(const Json& j) {
    if (!j.is_string()) throw SettingError("expected text");
    return j.get<std::string>();
}
// The list read here replaces the previous adapters instead of adding to them, so an empty array
// leaves none.
std::vector<MediationAdapterStub> Adapters(const Json& j) {
    if (!j.is_array()) throw SettingError("expected a list of {\"name\", \"ready\"}");
    std::vector<MediationAdapterStub> out;
    for (const Json& a : j) {
        if (!a.is_object() || !a.contains("name")) throw SettingError("expected {\"name\", \"ready\"}");
        // "name" is mandatory, while a missing "ready" counts as true, matching the default in
        // MediationAdapterStub.
        out.push_back({Text(a["name"]), a.contains("ready") ? Flag(a["ready"]) : true});
    }
    return out;
}
// Takes the current ids by value and overwrites only the formats present in the object, so
// {"banner": "x"} keeps the other five.
TestAdUnitIds TestUnits(const Json& j, TestAdUnitIds ids) {
    if (!j.is_object()) throw SettingError("expected an object of ad-unit ids");
    // The pointers refer to the local parameter, so this map has to be rebuilt on each call and
    // cannot be static like the one in Readers.
    const std::map<std::string, std::string*, std::less<>> fields = {
        {"banner", &ids.banner},
        {"bigBanner", &ids.bigBanner},
        {"interstitial", &ids.interstitial},
        {"rewarded", &ids.rewarded},
        {"rewardedInterstitial", &ids.rewardedInterstitial},
        {"appOpen", &ids.appOpen}};
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto f = fields.find(it.key());
        if (f == fields.end()) throw SettingError("unknown ad format \"" + it.key() + "\"");
        *f->second = Text(it.value());
    }
    return ids;
}

using Reader = std::function<void(const Json&, ServiceSettings&)>;

// The table is built on first use and then shared; initialisation of a function-local static is
// thread-safe. A new setting needs an entry here, otherwise ApplyServiceSettings rejects its key
// as unknown.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"adsMode", [](const Json& j, ServiceSettings& s) { s.adsMode = ReadEnum(j, kAdsModes); }},
        {"initLatencySeconds", [](const Json& j, ServiceSettings& s) { s.initLatencySeconds = Seconds(j); }},
        {"loadLatencySeconds", [](const Json& j, ServiceSettings& s) { s.loadLatencySeconds = Seconds(j); }},
        {"showDurationSeconds", [](const Json& j, ServiceSettings& s) { s.showDurationSeconds = Seconds(j); }},
        {"rewardType", [](const Json& j, ServiceSettings& s) { s.rewardType = Text(j); }},
        {"rewardAmount", [](const Json& j, ServiceSettings& s) { s.rewardAmount = Number(j); }},
        {"paidValueMicros", [](const Json& j, ServiceSettings& s) { s.paidValueMicros = Integer(j); }},
        {"paidCurrencyCode", [](const Json& j, ServiceSettings& s) { s.paidCurrencyCode = Text(j); }},
        {"adapters", [](const Json& j, ServiceSettings& s) { s.adapters = Adapters(j); }},
        {"rewardedAdUnitId", [](const Json& j, ServiceSettings& s) { s.rewardedAdUnitId = Text(j); }},
        {"appOpenAdUnitId", [](const Json& j, ServiceSettings& s) { s.appOpenAdUnitId = Text(j); }},
        {"testAdUnits", [](const Json& j, ServiceSettings& s) { s.testAdUnits = TestUnits(j, s.testAdUnits); }},
        {"internetReachable", [](const Json& j, ServiceSettings& s) { s.internetReachable = Flag(j); }},
        {"consentStatus", [](const Json& j, ServiceSettings& s) { s.consentStatus = ReadEnum(j, kConsentStatuses); }},
        {"consentFormAvailable", [](const Json& j, ServiceSettings& s) { s.consentFormAvailable = Flag(j); }},
        {"consentFailure", [](const Json& j, ServiceSettings& s) { s.consentFailure = ReadEnum(j, kConsentFailures); }},
        {"consentTestDeviceId", [](const Json& j, ServiceSettings& s) { s.consentTestDeviceId = Text(j); }},
        {"serviceLatencySeconds", [](const Json& j, ServiceSettings& s) { s.serviceLatencySeconds = Seconds(j); }},
        {"onlineServicesFail", [](const Json& j, ServiceSettings& s) { s.onlineServicesFail = Flag(j); }},
    };
    return readers;
}

}  // namespace

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    for (const auto& [name, mode] : kAdsModes)
        if (name == text) return mode;
    return std::nullopt;
}

// Reverse lookup in the same table; a mode without an entry gives "?", which ParseAdsMode does not
// accept back.
std::string_view AdsModeName(AdsMode mode) {
    for (const auto& [name, m] : kAdsModes)
        if (m == mode) return name;
    return "?";
}

std::string ApplyServiceSettings(const Json& json, ServiceSettings& settings) {
    if (!json.is_object()) return "service settings: expected an object";
    // Readers write to this copy, which makes the call all or nothing. With {"adsMode": "nofill",
    // "loadLatencySeconds": -1} the mode changes here, the latency then fails, and the caller's
    // settings keep their old mode.
    ServiceSettings updated = settings;
    // nlohmann::json keeps object keys sorted by default, so with several bad entries the one
    // reported is the first by key, not by position in the text.
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto reader = Readers().find(it.key());
        if (reader == Readers().end()) return "unknown service setting \"" + it.key() + "\"";
        try {
            reader->second(it.value(), updated);
        } catch (const SettingError& e) {
            return it.key() + ": " + e.what();
        }
    }
    settings = std::move(updated);
    return "";
}

}  // namespace sf
