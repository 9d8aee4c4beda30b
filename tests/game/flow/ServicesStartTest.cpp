// The start of the services at launch: the consent step (and the form it
// may show) and the publisher SDK each start the rewarded videos; the online
// services start analytics. Failures are logged and stop only their own path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GDPRScript.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace sf {
namespace {

// Checks how the consent step, the publisher SDK and the online services start ads and analytics,
// with each answer or failure chosen through settings. A test fills in settings, calls Launch to
// install the services and load a scene holding the paths under test, then runs time forward.
// Results are read from the ad start count, the logged lines, and two separate flags:
// is_initialized on the manager and _consent on the app-open ad. Settings come before Launch
// because a service may be asked as soon as its scene is created.
class ServicesStartTest : public FlowTest {
protected:
    // Services go in before the scene, whose objects may use them on creation. No frame is run
    // here, so a test can still look at the state before the first Tick.
    void Launch(const std::string& fixture) {
        InstallServices();
        LoadScene(FlowFixture(fixture));
    }
    // Long enough for every answer of every path (each takes a latency).
    void Settle() { RunSeconds(3); }
    int FormsShown() { return local().consent().FormsShown(); }
};

// ---- consent ----

struct StatusCase {
    const char* name;
    ConsentStatus status;
    bool formAvailable;
    // Expected both at the first ad start and after everything has settled.
    int formsShown;
    // Starts by the consent step: after the dismissed form, the form is
    // loaded again, and with consent now obtained the ads start once more.
    int adStarts;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class ConsentStatuses : public ServicesStartTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ConsentStatuses, TheFormShowsOnlyWhileRequiredAndTheAdsStartAfterIt) {
    settings.consentStatus = GetParam().status;
    settings.consentFormAvailable = GetParam().formAvailable;
    Launch("consent.json");
    // Stopping at the first start fixes the order: for Required the form count must already be 1
    // here, which a check after Settle alone could not show.
    ASSERT_TRUE(RunUntil([&] { return AdStarts() > 0; }, 3)) << "the ads never started";
    EXPECT_EQ(FormsShown(), GetParam().formsShown) << "when the ads first start";
    EXPECT_TRUE(appOpen()->_consent) << "the app-open ad is switched on with them";
    Settle();
    // For Required the ads start a second time during Settle, yet the count stays at 1: the
    // reloaded form is not shown again.
    EXPECT_EQ(FormsShown(), GetParam().formsShown);
    EXPECT_EQ(AdStarts(), GetParam().adStarts);
    EXPECT_TRUE(manager()->is_initialized);
    // The count constructor makes one copy of the line per start, two for Required, so any other
    // error line fails the test.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>(GetParam().adStarts, "Ads Are Init SuccessFully"));
}

// Each case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ConsentStatuses,
    ::testing::Values(StatusCase{"Required", ConsentStatus::Required, true, 1, 2},
                      StatusCase{"RequiredWithoutAForm", ConsentStatus::Required, false, 0, 1},
                      StatusCase{"NotRequired", ConsentStatus::NotRequired, true, 0, 1},
                      StatusCase{"Obtained", ConsentStatus::Obtained, true, 0, 1},
                      StatusCase{"NotYetDetermined", ConsentStatus::Unknown, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesStartTest, TheConsentRequestAsksForTheEeaOnTheConfiguredTestDevice) {
    settings.consentTestDeviceId = "FEDCBA9876543210FEDCBA9876543210";
    Launch("consent.json");
    EXPECT_FALSE(local().consent().LastRequest()) << "asked when started, not when created";
    engine().Tick();
    const std::optional<ConsentRequestParameters> request = local().consent().LastRequest();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->tagForUnderAgeOfConsent);
    EXPECT_EQ(request->debugSettings.geography, DebugGeography::Eea);
    EXPECT_EQ(request->debugSettings.testDeviceHashedIds, std::vector<std::string>{settings.consentTestDeviceId});
}

struct FailureCase {
    const char* name;
    ConsentFailure failure;
    // The whole error line, compared exactly.
    std::string logged;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ConsentFailures : public ServicesStartTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam is usable here
    // and the failure is in place before either test body launches.
    ConsentFailures() { settings.consentFailure = GetParam().failure; }
};

TEST_P(ConsentFailures, AreLoggedAndEndTheConsentPathWithoutStartingTheAds) {
    Launch("consent.json");
    Settle();
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{GetParam().logged});
    EXPECT_EQ(AdStarts(), 0);
    EXPECT_FALSE(appOpen()->_consent);
    EXPECT_FALSE(manager()->is_initialized);
}

TEST_P(ConsentFailures, LeaveThePublisherPathToStartTheAds) {
    Launch("consent_and_publisher.json");
    Settle();
    // Counts this one line instead of comparing all error lines, because the publisher's ad start
    // also logs at error level.
    EXPECT_EQ(Lines(GetParam().logged), 1);
    EXPECT_EQ(AdStarts(), 1) << "by the publisher SDK alone";
    EXPECT_TRUE(manager()->is_initialized);
    EXPECT_FALSE(appOpen()->_consent) << "only the consent step switches the app-open ad on";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ConsentFailures,
    ::testing::Values(
        FailureCase{"Update", ConsentFailure::Update, "Code: 1, Message: Consent information could not be updated."},
        FailureCase{"LoadForm", ConsentFailure::LoadForm, "Code: 2, Message: The consent form could not be loaded."},
        FailureCase{"ShowForm", ConsentFailure::ShowForm, "Code: 3, Message: The consent form could not be shown."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesStartTest, AnAnswerAfterTheConsentStepHasGoneDoesNothing) {
    Launch("consent.json");
    // Without this frame no request would be pending and the test would pass without proving
    // anything.
    engine().Tick();  // the request is out
    Component::Destroy(scene().FindObjectOfType<GDPRScript>()->gameObject());
    Settle();
    EXPECT_EQ(AdStarts(), 0);
    EXPECT_FALSE(appOpen()->_consent);
}

// ---- the publisher SDK ----

TEST_F(ServicesStartTest, ThePublisherIsAskedWhenCreatedAndItsReadyStartsTheAds) {
    Launch("publisher.json");
    EXPECT_EQ(AdStarts(), 0);
    // The extra 0.05 s leaves a few frames for the answer to be delivered.
    RunSeconds(settings.serviceLatencySeconds + 0.05);
    EXPECT_TRUE(local().publisher().IsReady());
    EXPECT_EQ(AdStarts(), 1);
    Settle();
    EXPECT_TRUE(manager()->is_initialized);
    EXPECT_FALSE(appOpen()->_consent);
}

// Whichever path comes first starts the service; the later start is ignored
// by the service (it logs its line, but the SDK starts once).
TEST_F(ServicesStartTest, BothPathsTogetherStartTheServiceOnce) {
    // NotRequired gives the consent path a single start with no form, so adding the publisher's
    // one makes the 2 expected below.
    settings.consentStatus = ConsentStatus::NotRequired;
    Launch("consent_and_publisher.json");
    Settle();
    EXPECT_EQ(AdStarts(), 2);
    EXPECT_EQ(Lines("Adapter: local-network is initialized."), 1);
    EXPECT_EQ(Lines("Loading the rewarded ad."), 1);
    EXPECT_TRUE(appOpen()->_consent);
}

// ---- online services and analytics ----

TEST_F(ServicesStartTest, AnalyticsStartsOnceTheOnlineServicesHaveStarted) {
    Launch("online.json");
    EXPECT_FALSE(local().analytics().IsCollecting());
    ASSERT_TRUE(RunUntil([&] { return local().analytics().IsCollecting(); }, 1));
    EXPECT_TRUE(local().online().IsInitialized());
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(ServicesStartTest, AFailedOnlineServicesStartIsLoggedAndLeavesAnalyticsOff) {
    settings.onlineServicesFail = true;
    Launch("online.json");
    Settle();
    // An exact match: the failure is logged once and nothing else goes wrong.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{
                                "Exception: Online services could not be reached (local setting onlineServicesFail)."});
    EXPECT_FALSE(local().analytics().IsCollecting());
}

}  // namespace
}  // namespace sf
