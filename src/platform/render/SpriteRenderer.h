#pragma once
// A flat sprite in the world, in the object's local XY plane, centred on
// it; `size` in world units before the object's scale.
#include <string>

#include "platform/math/Vec2.h"
#include "platform/render/Renderer.h"

namespace sf {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Vec2 size{1, 1};

    static void Describe(TypeBuilder<SpriteRenderer>& t) {
        t.Name("SpriteRenderer");
        DescribeRenderer(t);
        t.Field("sprite", &SpriteRenderer::sprite).Field("size", &SpriteRenderer::size);
    }
};

}  // namespace sf
