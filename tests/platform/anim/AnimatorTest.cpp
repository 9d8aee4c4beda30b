// Animator parameters, states and the history of writes, built in code
// and from a scene file with declared parameter names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

using Kind = AnimatorChangeKind;
using History = std::vector<AnimatorChange>;

// Each test gets its own engine and collects what is logged in `errors`, so a test can check both
// the history an animator kept and the complaints it raised.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTypes();
        // The level is ignored, so a line of any level lands in `errors`. The text is copied into
        // a string because a view need not outlive the call.
        Log::SetSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to go before the fixture is destroyed; a later log
    // line would otherwise write into a dead vector.
    void TearDown() override { Log::SetSink({}); }
    Animator* Make() { return engine.ActiveScene().CreateObject("Hero")->AddComponent<Animator>(); }
    Animator* LoadCrate() {
        std::string file = std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/anim/crate.json";
        // LoadNow returns an empty string on success and the error text otherwise. EXPECT is used
        // because gtest's ASSERT macros need a function returning void.
        EXPECT_EQ(engine.Scenes().LoadNow(file), "");
        return engine.ActiveScene().FindObject("Crate")->GetComponent<Animator>();
    }
    // Copies the history into a vector so that it can be compared with a literal list in one
    // EXPECT_EQ.
    static History Of(const Animator& a) { return {a.history().begin(), a.history().end()}; }

    Engine engine;
    std::vector<std::string> errors;
};

TEST_F(AnimatorTest, HistoryRecordsEveryWriteWithItsFrame) {
    Animator* a = Make();
    engine.Tick();  // frame 1
    a->SetBool("Run", true);
    engine.Tick();  // frame 2
    a->SetBool("Run", true);  // repeated writes are recorded: tests catch redundant writes
    a->SetTrigger("Throw");
    a->Play("Move");
    a->SetBool("Run", false);
    // Entries come in call order within a frame. A SetBool entry carries the value written, while
    // SetTrigger and Play entries carry true.
    EXPECT_EQ(Of(*a), (History{{1, Kind::SetBool, "Run", true},
                               {2, Kind::SetBool, "Run", true},
                               {2, Kind::SetTrigger, "Throw", true},
                               {2, Kind::Play, "Move", true},
                               {2, Kind::SetBool, "Run", false}}));
    EXPECT_FALSE(a->GetBool("Run"));
    EXPECT_EQ(a->currentState(), "Move");
    // Reading a name that was never written gives false.
    EXPECT_FALSE(a->GetBool("Never"));
}

// Each world counts its own frames: an animator records the frame of the
// world it lives in, however far another world has run.
TEST_F(AnimatorTest, HistoryFramesAreThoseOfItsOwnWorld) {
    Engine other;
    Animator* here = Make();
    Animator* there = other.ActiveScene().CreateObject("Villain")->AddComponent<Animator>();
    // The two worlds stand at frames 3 and 1 when the triggers are set, so a shared counter would
    // give at least one wrong number.
    engine.Run(3);
    other.Tick();
    here->SetTrigger("Throw");
    there->SetTrigger("Throw");
    EXPECT_EQ(Of(*here), (History{{3, Kind::SetTrigger, "Throw", true}}));
    EXPECT_EQ(Of(*there), (History{{1, Kind::SetTrigger, "Throw", true}}));
}

TEST_F(AnimatorTest, HistoryKeepsTheNewestEntries) {
    Animator* a = Make();
    // Six writes more than fit, so writes 0 to 5 drop out. The oldest entry left is write 6, which
    // is true because 6 is even, and the newest is the last one made.
    const int writes = static_cast<int>(Animator::kHistoryCapacity) + 6;
    for (int i = 0; i < writes; ++i) a->SetBool("Run", i % 2 == 0);
    ASSERT_EQ(a->history().size(), Animator::kHistoryCapacity);
    EXPECT_EQ(a->history().front().value, 6 % 2 == 0);
    EXPECT_EQ(a->history().back().value, (writes - 1) % 2 == 0);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
    Animator* a = Make();
    a->SetTrigger("Throw");
    a->SetTrigger("Throw");
    // Running frames must not clear a trigger; it waits for a consume or a reset.
    engine.Run(3);
    EXPECT_TRUE(a->IsTriggerSet("Throw"));
    EXPECT_TRUE(a->ConsumeTrigger("Throw"));
    EXPECT_FALSE(a->ConsumeTrigger("Throw"));  // two sets before a consume fire once
    a->SetTrigger("Throw");
    a->ResetTrigger("Throw");
    EXPECT_FALSE(a->IsTriggerSet("Throw"));
    EXPECT_FALSE(a->ConsumeTrigger("Throw"));
}

TEST_F(AnimatorTest, FirstWriteFixesAParametersKind) {
    Animator* a = Make();
    a->SetBool("Run", true);
    // Run is already a bool, so both trigger writes are refused: the bool keeps its value, the
    // history holds the first write alone, and the two refusals log a single message.
    a->SetTrigger("Run");
    a->SetTrigger("Run");
    EXPECT_TRUE(a->GetBool("Run"));
    EXPECT_FALSE(a->IsTriggerSet("Run"));
    EXPECT_EQ(a->history().size(), 1u);
    EXPECT_EQ(errors, (std::vector<std::string>{"Animator on Hero: \"Run\" is not a trigger parameter"}));
}

TEST_F(AnimatorTest, SceneFileSetsFieldsAndInitialState) {
    Animator* a = LoadCrate();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    // Entering the initial state while loading is not recorded as a Play, so a test sees just the
    // writes made after the load.
    EXPECT_TRUE(a->history().empty());
}

// The write is a plain function pointer, which works because the lambdas in the table capture
// nothing.
struct DeclaredCase {
    const char* name;
    void (*write)(Animator&);
    bool accepted;
};
// gtest finds this by argument-dependent lookup and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const DeclaredCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one from AnimatorTest.
class AnimatorDeclaredNamesTest : public AnimatorTest, public ::testing::WithParamInterface<DeclaredCase> {};

TEST_P(AnimatorDeclaredNamesTest, OnlyDeclaredNamesOfTheirKindAreWritten) {
    Animator* a = LoadCrate();
    ASSERT_NE(a, nullptr);
    GetParam().write(*a);
    // An accepted write leaves one history entry and no log line; a refused one leaves no entry
    // and one line.
    EXPECT_EQ(a->history().size(), GetParam().accepted ? 1u : 0u);
    EXPECT_EQ(errors.size(), GetParam().accepted ? 0u : 1u);
}

// The cases rely on the crate file declaring Open as a bool, Pack as a trigger and Move as a
// state. Refusals cover both undeclared names and declared names used as the other kind. The case
// names become test names, so they must be alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorDeclaredNamesTest,
    ::testing::Values(DeclaredCase{"DeclaredBool", [](Animator& a) { a.SetBool("Open", true); }, true},
                      DeclaredCase{"DeclaredTrigger", [](Animator& a) { a.SetTrigger("Pack"); }, true},
                      DeclaredCase{"DeclaredState", [](Animator& a) { a.Play("Move"); }, true},
                      DeclaredCase{"UndeclaredBool", [](Animator& a) { a.SetBool("Run", true); }, false},
                      DeclaredCase{"BoolAsTrigger", [](Animator& a) { a.SetTrigger("Open"); }, false},
                      DeclaredCase{"TriggerAsBool", [](Animator& a) { a.SetBool("Pack", true); }, false},
                      DeclaredCase{"UndeclaredState", [](Animator& a) { a.Play("Fly"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
