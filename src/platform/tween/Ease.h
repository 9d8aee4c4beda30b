#pragma once
// Easing curves: map a tween's linear progress t in 0..1 to the eased
// fraction that is applied. The classic Penner set; back curves use the
// overshoot 1.70158, elastic curves amplitude 1 and period 0.3 (0.45 for
// in-out). Every curve maps 0 to 0 and 1 to 1; back and elastic leave 0..1
// in between.
namespace sf {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Any curve, out of line, for t already in 0..1.
float EaseCurve(Ease ease, float t);

// The eased fraction for progress t (t is clamped to 0..1). The cheap and
// common curves are inline, as every running tween evaluates one every
// frame; out-quad is the default.
inline float EaseValue(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        default:
            return EaseCurve(ease, t);
    }
}

}  // namespace sf
