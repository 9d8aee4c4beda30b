#pragma once
// A UI slider used as a progress display. The value always lies within
// [minValue, maxValue] (a maximum below the minimum is treated as equal to
// it) and, with wholeNumbers, is rounded to an integer. Changing the range
// re-clamps the value. Listeners hear every change of the value.
#include <functional>
#include <vector>

#include "platform/scene/TypeRegistry.h"

namespace sf {

class Slider : public Component {
public:
    float value() const { return value_; }
    void SetValue(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    // Position of the value in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;

    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    // Applies the range to a value read from a scene file.
    void Awake() override { Apply(value_); }

    static void Describe(TypeBuilder<Slider>& t) {
        t.Name("Slider")
            .Field("minValue", &Slider::min_)
            .Field("maxValue", &Slider::max_)
            .Field("wholeNumbers", &Slider::whole_)
            .Field("value", &Slider::value_);
        t.Op("SetValue", &Slider::SetValue);
    }

private:
    float Constrained(float v) const;
    void Apply(float v);

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace sf
