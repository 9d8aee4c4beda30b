#pragma once
// A texture that scrolls along its second axis (conveyor belts, road
// markings): when started it takes the first renderer on the object or
// its children; every frame that renderer's texture offset becomes
// (offset.x, the fractional part of the running game time × scrollSpeed),
// so a paused game stops the scroll and the offset stays within 0..1.
// Each renderer carries its own offset, so scrolling one belt leaves the
// others that share its material name alone.
#include <string>

#include "platform/math/Vec2.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Scroll : public Component {
  public:
    float scrollSpeed = 0;  // texture lengths per second
    Vec2 offset;            // only its second component changes

    // ---- taken when started ----
    Ref<Renderer> rend;
    std::string material;  // the renderer's material name

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<Scroll>& t) {
        t.Name("Scroll")
            .Field("scrollSpeed", &Scroll::scrollSpeed)
            .Field("offset", &Scroll::offset);
    }
};

}  // namespace sf
