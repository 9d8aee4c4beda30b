#pragma once
// The root of a UI tree, drawn as a screen-space overlay over the world.
// Layout is authored for `referenceResolution` (UI units) and scaled to the
// screen: the factor blends the width ratio (matchWidthOrHeight 0) and the
// height ratio (1) geometrically, so 0.5 treats width and height alike.
// Canvases draw by `sortOrder` (higher on top), equal orders in hierarchy
// order. A Canvas below another Canvas is an ordinary part of that tree.
#include "platform/math/Vec2.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Canvas : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    // Screen pixels per UI unit for a screen of `screenSize` pixels.
    float ScaleFactor(Vec2 screenSize) const;

    static void Describe(TypeBuilder<Canvas>& t) {
        t.Name("Canvas")
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("sortOrder", &Canvas::sortOrder);
    }

private:
    // The last factor worked out and what it was worked out from: layout asks
    // many times a frame, and two logarithms and a power are not free.
    struct KeptFactor {
        bool valid = false;
        Vec2 screen, reference;
        float match = 0;
        float factor = 1;
    };
    mutable KeptFactor kept_;
};

}  // namespace sf
