/*
 * Keeps a slider's value inside its range: each setter ends in Apply, which constrains the value
 * and calls the listeners only if it changed.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace sf {

float Slider::Constrained(float v) const {
    // std::clamp needs lo <= hi; data may give a maximum below the minimum.
    const float hi = std::max(min_, max_);
    // Clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, hi);
    if (!whole_) return v;
    float r = std::round(v);
    // Rounding can step outside a fractional range: with 1.2 to 2.5, 1.3 rounds to 1 and is lifted
    // to 2.
    if (r < min_) r = std::ceil(min_);
    if (r > hi) r = std::floor(hi);
    return r < min_ || r > hi ? min_ : r;  // no whole number in the range
}

void Slider::Apply(float v) {
    const float next = Constrained(v);
    if (next == value_) return;
    value_ = next;
    // Copied so a listener may add or clear listeners during the loop.
    const auto listeners = listeners_;
    for (const auto& fn : listeners) fn(value_);
}

void Slider::SetValue(float v) { Apply(v); }

void Slider::SetMinValue(float v) {
    min_ = v;
    Apply(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Apply(value_);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Apply(value_);
}

float Slider::normalizedValue() const {
    const float span = std::max(min_, max_) - min_;
    return span > 0 ? (value_ - min_) / span : 0;
}

}  // namespace sf
