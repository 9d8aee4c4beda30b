#pragma once
// The rectangle of a UI object inside its parent's rectangle:
//   anchorMin/anchorMax  fractions (0..1) of the parent rectangle; equal
//                        anchors pin a point, different ones stretch
//   pivot                fraction of this rectangle that is its origin
//   anchoredPosition     pivot offset from the anchor point (UI units)
//   sizeDelta            size (UI units) added to the anchored span
// The object's localScale (x, y) scales it and its children about the
// pivot; its position and rotation are not used by UI layout. UI units are
// those of the Canvas's reference resolution (see UiLayout for pixels).
#include "platform/math/Vec2.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Rect.h"

namespace sf {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // This object's rectangle on screen, in pixels (origin bottom-left).
    Rect ScreenRect() const;
    // Its own rectangle in UI units, relative to the pivot, unscaled
    // (rect().width() is its width as laid out).
    Rect rect() const;
    // The pivot on screen, in pixels; setting it moves anchoredPosition.
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 pixels);

    static void Describe(TypeBuilder<RectTransform>& t) {
        t.Name("RectTransform")
            .Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    }
};

}  // namespace sf
