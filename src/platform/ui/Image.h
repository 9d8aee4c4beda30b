#pragma once
// A UI image: a sprite by name (empty: a plain colour rectangle), tinted by
// its colour, filled from the left by fillAmount (0..1, for bars).
#include <string>

#include "platform/ui/Graphic.h"

namespace sf {

class Image : public Graphic {
public:
    std::string sprite;
    float fillAmount = 1;

    static void Describe(TypeBuilder<Image>& t) { DescribeImage(t.Name("Image")); }

protected:
    template <class T>
    static void DescribeImage(TypeBuilder<T>& t) {
        DescribeGraphic(t);
        t.template Field<std::string>("sprite", &Image::sprite);
        t.template Field<float>("fillAmount", &Image::fillAmount);
    }
};

}  // namespace sf
