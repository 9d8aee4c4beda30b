// Slider values stay in range whatever code or scene data asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/UiPress.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

// Drives a Slider through its setters, and once through a scene file, and checks the value that
// comes out. Each table row is applied in a fixed order, min, max, whole numbers and then value,
// so the range is settled before the value under test arrives. The tests after the table change
// the range around a value already set while a listener records each notice, then load a file
// whose value lies outside its range.
struct ClampCase {
    const char* name;
    float min, max;
    bool whole;
    float set;
    float expected;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class SliderClampTest : public UiTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, ValueIsConstrained) {
    const ClampCase& c = GetParam();
    auto* s = scene().CreateObject("Bar")->AddComponent<Slider>();
    s->SetMinValue(c.min);
    s->SetMaxValue(c.max);
    s->SetWholeNumbers(c.whole);
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.expected);
}

// NaN compares false with every number, so a clamp built only from less-than and greater-than
// checks would let it through; the last row expects min instead.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Rounding and clamping have to agree on the range. In 0.5..3.4 the input 3.45 must end at 3, and
// in 0.2..0.8 the input 0.5 could only round to 0 or 1, both outside, so min 0.2 wins although it
// is not whole.
INSTANTIATE_TEST_SUITE_P(Table, SliderClampTest,
                         ::testing::Values(ClampCase{"InRange", 0, 1, false, 0.25f, 0.25f},
                                           ClampCase{"BelowMin", 0, 1, false, -3, 0},
                                           ClampCase{"AboveMax", 0, 8, false, 9, 8},
                                           ClampCase{"WholeRounds", 0, 8, true, 2.6f, 3},
                                           ClampCase{"WholeClampsToMax", 0, 8, true, 8.7f, 8},
                                           ClampCase{"WholeRoundsIntoRange", 0.5f, 3.4f, true, 3.45f, 3},
                                           ClampCase{"NoWholeNumberInRange", 0.2f, 0.8f, true, 0.5f, 0.2f},
                                           ClampCase{"MaxBelowMinMeansMin", 5, 2, false, 3, 5},
                                           ClampCase{"NaNMeansMin", 1, 2, false, kNaN, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, SliderRangeChangeReclampsAndNotifiesChangesOnly) {
    auto* s = scene().CreateObject("Bar")->AddComponent<Slider>();
    std::vector<float> heard;
    s->AddListener([&](float v) { heard.push_back(v); });
    s->SetMaxValue(8);
    s->SetValue(6);
    s->SetValue(6);
    s->SetMaxValue(4);
    EXPECT_FLOAT_EQ(s->value(), 4);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
    // Four setter calls, two notices: raising max to 8 moves no value, the second 6 changes
    // nothing, and lowering max to 4 pulls 6 down to 4.
    EXPECT_EQ(heard, (std::vector<float>{6, 4}));
}

TEST_F(UiTest, SliderFromSceneFileIsClampedWhenItWakes) {
    ASSERT_EQ(engine.Scenes().LoadNow(UiFixture("menu.json")), "");
    auto* s = UiPress::FindByPath(scene(), "Canvas/Panel/Progress")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(s->value(), 8);  // the file says 12
    EXPECT_TRUE(s->wholeNumbers());
}

}  // namespace
}  // namespace sf
