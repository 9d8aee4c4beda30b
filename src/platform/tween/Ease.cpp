/*
 * Holds the formulas behind the easing curves, each a pure function of t. EaseCurve picks one by
 * enum value, and most in-out curves are put together by InOut from an in-curve and an out-curve.
 * Nothing here clamps t in general: EaseValue does so before calling, and outside 0..1 the
 * circular curves can take the root of a negative number.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace sf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point (0, 0.75, 0.9375, 0.984375)
// so that neighbours meet at 1. Since k is d squared, the first reaches k / (d * d) = 1 at t =
// 1/d, and the second starts there with 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Penner's elastic with amplitude 1: the phase shift is a quarter period.
float InElastic(float t, float period) {
    // The ends are pinned because the swing has only faded to a factor of 2^-10 at t = 0, not to
    // nothing.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = period / 4;
    float u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period);
}

// InElastic turned round both axes, so here the leftover swing would be at t = 1.
float OutElastic(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = period / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Negative until t = s / (s + 1), about 0.63 for s = 1.70158, with its lowest point near -0.1 at t
// = 0.42.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// In-out curves run the in-curve over the first half and the out-curve
// over the second, each squeezed into half the time and half the range.
template <class In, class Out>
float InOut(float t, In in, Out out) {
    // With quad curves, t = 0.75 runs the out-curve at 0.5, which gives 0.75, so the result is 0.5
    // + 0.375 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 0.5f + out(2 * t - 1) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}

}  // namespace

float EaseCurve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // Equals 1 - (1 - t)^2, the same curve as OutPower(t, 2).
            return -t * (t - 2);
        case Ease::InOutQuad:
            return InOut(
                t, [](float x) { return InPower(x, 2); }, [](float x) { return OutPower(x, 2); });
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOut(
                t, [](float x) { return InPower(x, 3); }, [](float x) { return OutPower(x, 3); });
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOut(
                t, [](float x) { return InPower(x, 4); }, [](float x) { return OutPower(x, 4); });
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOut(
                t, [](float x) { return InPower(x, 5); }, [](float x) { return OutPower(x, 5); });
        case Ease::InExpo:
            return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            // The lambdas below lack end checks; without this line t = 0 would give 2^-10 / 2.
            if (t <= 0 || t >= 1) return t;
            return InOut(
                t, [](float x) { return std::exp2(10 * (x - 1)); },
                [](float x) { return 1 - std::exp2(-10 * x); });
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(
                t, [](float x) { return 1 - std::sqrt(1 - x * x); },
                [](float x) { return std::sqrt(1 - (x - 1) * (x - 1)); });
        case Ease::InBack:
            return InBack(t, kBackOvershoot);
        case Ease::OutBack:
            return OutBack(t, kBackOvershoot);
        case Ease::InOutBack: {
            // The in-out overshoot is widened so the halves overshoot like the
            // single curves do.
            constexpr float s = kBackOvershoot * 1.525f;
            // With s near 2.595 the in-curve dips to about -0.2, which InOut halves to about -0.1,
            // as deep as InBack.
            return InOut(
                t, [](float x) { return InBack(x, s); }, [](float x) { return OutBack(x, s); });
        }
        case Ease::InElastic:
            return InElastic(t, 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, 0.3f);
        // Squeezed into half the time, the period 0.45 spans 0.225 of the whole tween.
        case Ease::InOutElastic:
            return InOut(
                t, [](float x) { return InElastic(x, 0.45f); },
                [](float x) { return OutElastic(x, 0.45f); });
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(
                t, [](float x) { return 1 - OutBounce(1 - x); }, OutBounce);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace sf
