#pragma once
// What every drawn world object has: a material by name (empty: none, the
// drawer uses plain colour), a tint colour and the material's main texture
// offset (scrolling belts, roads). Drawn while enabled and active.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Renderer : public Component {
public:
    std::string material;
    Color color = Color::White();
    Vec2 textureOffset;

    bool HasMaterial() const { return !material.empty(); }

protected:
    template <class T>
    static void DescribeRenderer(TypeBuilder<T>& t) {
        t.template Field<std::string>("material", &Renderer::material);
        t.template Field<Color>("color", &Renderer::color);
        t.template Field<Vec2>("textureOffset", &Renderer::textureOffset);
    }
};

}  // namespace sf
