// The services that answer on the main thread: consent and the publisher
// SDK. Their callbacks come only through the pump, after the latency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/ConsentSimulator.h"
#include "platform/services/PublisherSimulator.h"

namespace sf {
namespace {

// Tests the consent and publisher simulators together with the ServicePump that carries their
// answers. A request only queues its answer; Step moves the manual clock and runs whatever is due
// on the calling thread, so callbacks arrive inside Step and can write to plain locals without a
// lock. Tests adjust the shared settings first and then build the simulator they need from those
// settings and the pump.
class MainThreadServicesTest : public ::testing::Test {
protected:
    MainThreadServicesTest() {
        // Equal to the default of Step, so one plain Step() delivers one pending answer.
        settings.serviceLatencySeconds = 0.1;
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink points at this fixture, so it is removed before the members it writes to are
    // destroyed.
    ~MainThreadServicesTest() override { Log::SetSink({}); }
    std::vector<std::string> logged;
    void Step(double seconds = 0.1) {
        clock->Advance(seconds);
        pump.RunDue();
    }
    std::shared_ptr<ManualServiceClock> clock = std::make_shared<ManualServiceClock>();
    // Built from the clock, so it has to be declared after it: members are initialised in the
    // order of declaration.
    ServicePump pump{clock};
    ServiceSettings settings;
};

// Puts the id in as the only test device, which the status test reads back through LastRequest.
ConsentRequestParameters EeaTestDevice(const std::string& id) {
    ConsentRequestParameters p;
    p.debugSettings.geography = DebugGeography::Eea;
    p.debugSettings.testDeviceHashedIds = {id};
    return p;
}

// One row of the status table: the values to configure, which are also the values the simulator
// should report after an update.
struct StatusCase {
    const char* name;
    ConsentStatus configured;
    bool formAvailable;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class ConsentStatuses : public MainThreadServicesTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ConsentStatuses, UpdateReportsTheConfiguredStatus) {
    settings.consentStatus = GetParam().configured;
    settings.consentFormAvailable = GetParam().formAvailable;
    ConsentSimulator consent(settings, pump);
    // Whatever status is configured, it stays Unknown until an update has been answered.
    EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
    bool answered = false;
    consent.RequestConsentInfoUpdate(EeaTestDevice(settings.consentTestDeviceId),
                                     [&](std::optional<FormError> e) {
                                         EXPECT_FALSE(e);
                                         answered = true;
                                     });
    // Half of the 0.1 second latency, so nothing is due yet; the second half makes it due.
    Step(0.05);
    EXPECT_FALSE(answered) << "before the latency";
    Step(0.05);
    EXPECT_TRUE(answered);
    EXPECT_EQ(consent.Status(), GetParam().configured);
    EXPECT_EQ(consent.IsConsentFormAvailable(), GetParam().formAvailable);
    ASSERT_TRUE(consent.LastRequest());
    EXPECT_EQ(consent.LastRequest()->debugSettings.testDeviceHashedIds.at(0), settings.consentTestDeviceId);
}

// In the Unknown row the status is the same before and after the update, so there the answered
// flag is what shows that the update came through.
INSTANTIATE_TEST_SUITE_P(Statuses, ConsentStatuses,
                         ::testing::Values(StatusCase{"Required", ConsentStatus::Required, true},
                                           StatusCase{"NotRequired", ConsentStatus::NotRequired, false},
                                           StatusCase{"Obtained", ConsentStatus::Obtained, true},
                                           StatusCase{"Unknown", ConsentStatus::Unknown, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainThreadServicesTest, ShownFormIsDismissedWithConsentObtained) {
    ConsentSimulator consent(settings, pump);
    // An update has to succeed before a form can be loaded, so this comes first even though its
    // answer is ignored.
    consent.RequestConsentInfoUpdate({}, [](auto) {});
    Step();
    std::shared_ptr<ConsentForm> form;
    consent.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
        EXPECT_FALSE(e);
        form = f;
    });
    Step();
    ASSERT_TRUE(form);
    // Starts out holding an error, so the check below passes only if the callback ran and replaced
    // it with an empty value.
    std::optional<FormError> dismissError{FormError{}};
    form->Show([&](std::optional<FormError> e) { dismissError = e; });
    // Show alone changes nothing; consent becomes Obtained with the dismissal, which arrives in
    // the next Step.
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    Step();
    EXPECT_FALSE(dismissError);
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.FormsShown(), 1);
}

// One row of the failure table: the step set to fail and the notes the whole walk should leave, in
// order.
struct FailureCase {
    const char* name;
    ConsentFailure failure;
    std::vector<std::string> expected;  // which step reported what
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ConsentFailures : public MainThreadServicesTest, public ::testing::WithParamInterface<FailureCase> {};

// Walks the whole consent path, going on past a failure, to show that only
// the configured step fails.
TEST_P(ConsentFailures, OnlyTheConfiguredStepFails) {
    settings.consentFailure = GetParam().failure;
    ConsentSimulator consent(settings, pump);
    std::vector<std::string> got;
    // Writes each answer as text such as "update ok" or "load error", so the walk can be compared
    // with the table as one list.
    auto note = [&](const char* step, const std::optional<FormError>& e) {
        got.push_back(std::string(step) + (e ? " error" : " ok"));
    };
    consent.RequestConsentInfoUpdate({}, [&](auto e) { note("update", e); });
    Step();
    std::shared_ptr<ConsentForm> form;
    consent.LoadConsentForm([&](auto f, auto e) {
        form = f;
        note("load", e);
    });
    Step();
    // A failed load leaves no form to show, which is why the Update and LoadForm rows end after
    // two notes.
    if (form) form->Show([&](auto e) { note("show", e); });
    Step();
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ConsentFailures,
    ::testing::Values(FailureCase{"None", ConsentFailure::None, {"update ok", "load ok", "show ok"}},
                      // No successful update: no form to load either.
                      FailureCase{"Update", ConsentFailure::Update, {"update error", "load error"}},
                      FailureCase{"LoadForm", ConsentFailure::LoadForm, {"update ok", "load error"}},
                      FailureCase{"ShowForm", ConsentFailure::ShowForm, {"update ok", "load ok", "show error"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainThreadServicesTest, PublisherReportsReadyOncePerInitialisation) {
    PublisherSimulator publisher(settings, pump);
    int ready = 0;
    publisher.SetReadyCallback([&] { ++ready; });
    publisher.Initialize();
    publisher.Initialize();  // under way: ignored
    // Readiness waits for the pump as well: the calls above only started the work.
    EXPECT_FALSE(publisher.IsReady());
    Step();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(publisher.IsReady());
    publisher.Initialize();  // already ready: reports again
    Step();
    EXPECT_EQ(ready, 2);
}

TEST_F(MainThreadServicesTest, PublisherRecordsLevelNotifications) {
    PublisherSimulator publisher(settings, pump);
    // No Step is needed here: notifications are recorded at the call and don't go through the
    // pump.
    publisher.LevelStarted(1, LevelType::Regular);
    publisher.LevelCompleted(1, LevelType::Regular);
    using N = LevelNotification;
    EXPECT_EQ(publisher.Notifications(),
              (std::vector<N>{{N::Kind::Started, 1, LevelType::Regular}, {N::Kind::Completed, 1, LevelType::Regular}}));
}

TEST_F(MainThreadServicesTest, PumpHoldsBackWorkPostedWhileItRuns) {
    std::vector<int> order;
    pump.Post(0, [&] {
        order.push_back(1);
        // Posted with no delay and so due at once, yet it has to wait for the next RunDue.
        // Otherwise a callback that keeps posting itself could hold one RunDue forever.
        pump.Post(0, [&] { order.push_back(3); });
    });
    pump.Post(0, [&] { order.push_back(2); });
    // The return value counts the callbacks that ran: the two posted beforehand, not the one added
    // meanwhile.
    EXPECT_EQ(pump.RunDue(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    pump.RunDue();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace sf
