#pragma once
// A text label in the world (labels floating over objects): drawn at its
// object's position, facing the camera; `size` is the height of a line in
// world units.
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/TextAlignment.h"

namespace sf {

class Text3D : public Component {
public:
    std::string text;
    Color color = Color::White();
    float size = 1;
    TextAlignment alignment = TextAlignment::Center;

    static void Describe(TypeBuilder<Text3D>& t) {
        t.Name("Text3D")
            .Field("text", &Text3D::text)
            .Field("color", &Text3D::color)
            .Field("size", &Text3D::size)
            .Field("alignment", &Text3D::alignment);
    }
};

}  // namespace sf
