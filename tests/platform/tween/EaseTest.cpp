// Easing curves against values worked out by hand from the textbook forms,
// written differently from the code (given here so the numbers can be
// checked):
//   sine   in 2·sin²(πt/4)       out cos(π(1−t)/2)       in-out sin²(πt/2)
//   quad   out 1 − (1−t)²        in-out 2t² | (4 − 2t)t − 1
//   cubic  out (t−1)³ + 1        in-out 4t³ | (t−1)(2t−2)² + 1
//   quart  out 1 − (t−1)⁴        in-out 8t⁴ | 1 − 8(t−1)⁴
//   quint  out 1 + (t−1)⁵        in-out 16t⁵ | 1 + 16(t−1)⁵
//   expo   in 1024^(t−1)         out 1 − 1024^(−t)       in-out ½·1024^(2t−1) | 1 − ½·1024^(1−2t)
//   circ   in 1 − √((1−t)(1+t))  out √(t(2−t))
//   back   in (s+1)t³ − s·t²     out 1 + (s+1)(t−1)³ + s(t−1)², s = 1.70158 (in-out: s·1.525)
//   elastic in −2^(10t−10)·sin((10t − 10.75)·2π/3)   out 2^(−10t)·sin((10t − 0.75)·2π/3) + 1
//          in-out (period 0.45) ∓½·2^(±(20t−10))·sin((20t − 11.125)·4π/9) (+1 in the second half)
//   bounce out: 1 − (h − 7.5625(t − c)²) for the hop centred at c with height h
//          (c, h) = (1.5/2.75, 1/4), (2.25/2.75, 1/16), (2.625/2.75, 1/64); 7.5625t² before 1/2.75
#include <gtest/gtest.h>

#include <array>

#include "platform/tween/Ease.h"

namespace sf {
namespace {

struct EaseCase {
    Ease ease;
    std::array<float, 3> at;  // t = 0.25, 0.5, 0.75
};

const EaseCase kCases[] = {
    {Ease::Linear, {0.25f, 0.5f, 0.75f}},
    {Ease::InSine, {0.07612047f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f}},
    {Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
    {Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
    {Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
    {Ease::InCubic, {0.015625f, 0.125f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875f, 0.984375f}},
    {Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f}},
    {Ease::InQuart, {0.00390625f, 0.0625f, 0.3164062f}},
    {Ease::OutQuart, {0.6835938f, 0.9375f, 0.9960938f}},
    {Ease::InOutQuart, {0.03125f, 0.5f, 0.96875f}},
    {Ease::InQuint, {0.0009765625f, 0.03125f, 0.2373047f}},
    {Ease::OutQuint, {0.7626953f, 0.96875f, 0.9990234f}},
    {Ease::InOutQuint, {0.015625f, 0.5f, 0.984375f}},
    {Ease::InExpo, {0.005524272f, 0.03125f, 0.1767767f}},
    {Ease::OutExpo, {0.8232233f, 0.96875f, 0.9944757f}},
    {Ease::InOutExpo, {0.015625f, 0.5f, 0.984375f}},
    {Ease::InCirc, {0.03175416f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, {0.0669873f, 0.5f, 0.9330127f}},
    {Ease::InBack, {-0.06413656f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, {0.8174097f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.09968184f, 0.5f, 1.099682f}},
    {Ease::InElastic, {-0.005524272f, -0.015625f, 0.08838835f}},
    {Ease::OutElastic, {0.9116117f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.01196944f, 0.5f, 0.9880306f}},
    {Ease::InBounce, {0.02734375f, 0.234375f, 0.5273438f}},
    {Ease::OutBounce, {0.4726562f, 0.765625f, 0.9726562f}},
    {Ease::InOutBounce, {0.1171875f, 0.5f, 0.8828125f}},
};

TEST(Ease, MatchesHandComputedValuesAtQuarterPoints) {
    const float ts[] = {0.25f, 0.5f, 0.75f};
    for (const EaseCase& c : kCases)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EaseValue(c.ease, ts[i]), c.at[i], 2e-6f)
                << "ease #" << static_cast<int>(c.ease) << " at t=" << ts[i];
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), EaseValue(c.ease, 0)) << static_cast<int>(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), EaseValue(c.ease, 1)) << static_cast<int>(c.ease);
    }
}

TEST(Ease, TableCoversEveryCurve) {
    // A curve added to the enum without a row here would go unchecked.
    EXPECT_EQ(std::size(kCases), static_cast<size_t>(Ease::InOutBounce) + 1);
}

}  // namespace
}  // namespace sf
