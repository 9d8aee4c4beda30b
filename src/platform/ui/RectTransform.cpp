#include "platform/ui/RectTransform.h"

#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace sf {
namespace {

// A zero scale somewhere above (a scale tween starting at 0) makes a unit
// zero; sizes in units then read as zero rather than infinite.
Vec2 PerUnit(Vec2 pixels, Vec2 unit) {
    return {unit.x != 0 ? pixels.x / unit.x : 0, unit.y != 0 ? pixels.y / unit.y : 0};
}

// The frame this object is laid out in.
UiFrame ParentFrame(const SceneObject& o) {
    return o.parent() ? UiLayout::FrameOf(*o.parent()) : UiFrame{{{0, 0}, o.world().screen.size()}, {1, 1}};
}

Vec2 PivotPoint(const Rect& r, Vec2 pivot) {
    return {r.min.x + pivot.x * r.size.x, r.min.y + pivot.y * r.size.y};
}

bool IsRootCanvas(const SceneObject& o) {
    if (!o.GetComponent<Canvas>()) return false;  // most UI objects: no walk up
    const Canvas* c = UiLayout::RootCanvasOf(o);
    return c && c->gameObject() == &o;
}

}  // namespace

Rect RectTransform::ScreenRect() const { return UiLayout::ScreenRect(*gameObject()); }

Rect RectTransform::rect() const {
    const SceneObject& o = *gameObject();
    Vec2 size;
    if (IsRootCanvas(o)) {
        const UiFrame f = UiLayout::FrameOf(o);
        size = PerUnit(f.rect.size, f.unit);
    } else {
        const UiFrame p = ParentFrame(o);
        const Vec2 span = anchorMax - anchorMin;
        size = PerUnit({span.x * p.rect.size.x, span.y * p.rect.size.y}, p.unit) + sizeDelta;
    }
    return {{-pivot.x * size.x, -pivot.y * size.y}, size};
}

Vec2 RectTransform::screenPosition() const {
    return PivotPoint(ScreenRect(), pivot);
}

void RectTransform::SetScreenPosition(Vec2 pixels) {
    const SceneObject& o = *gameObject();
    if (IsRootCanvas(o)) return;  // a canvas always covers the screen
    // Below the root canvas an object's frame is its parent's frame with
    // its own placement applied, so one walk up serves both.
    const UiFrame parent = ParentFrame(o);
    const Vec2 at = PivotPoint(UiLayout::ChildFrame(parent, o).rect, pivot);
    anchoredPosition += PerUnit(pixels - at, parent.unit);
}

}  // namespace sf
