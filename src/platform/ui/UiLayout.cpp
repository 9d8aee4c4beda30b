/*
 * Computes the pixel rectangle and the pixels per UI unit of an object. FrameOf finds the root
 * canvas, then FrameBelow recurses up to it and applies ChildFrame on the way back down. Code that
 * already holds a parent's frame can call ChildFrame directly and skip that climb.
 */
#include "platform/ui/UiLayout.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sf {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// A negative scale mirrors the rectangle; keep min/size normalised.
Rect Normalised(Vec2 min, Vec2 size) {
    // The corner moves before the size flips: min 10 with size -4 becomes min 6 with size 4.
    if (size.x < 0) min.x += size.x, size.x = -size.x;
    if (size.y < 0) min.y += size.y, size.y = -size.y;
    return {min, size};
}

// The frame of `o`, laid out from the root canvas (or, with none, the
// screen) down; recursion keeps the walk free of allocations.
UiFrame FrameBelow(const SceneObject* o, const Canvas* canvas, Vec2 screen) {
    if (!o) return {{{0, 0}, screen}, {1, 1}};
    // The canvas covers the screen, so its own RectTransform is not read.
    if (canvas && o == canvas->gameObject()) return UiLayout::CanvasFrame(*canvas, screen);
    return UiLayout::ChildFrame(FrameBelow(o->parent(), canvas, screen), *o);
}

}  // namespace

UiFrame UiLayout::CanvasFrame(const Canvas& canvas, Vec2 screenSize) {
    const float k = canvas.ScaleFactor(screenSize);
    return {{{0, 0}, screenSize}, {k, k}};
}

UiFrame UiLayout::ChildFrame(const UiFrame& parent, const SceneObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    // Without a RectTransform the object passes its parent's frame on unchanged, and its
    // localScale has no effect.
    if (!rt) return parent;
    const Rect& p = parent.rect;
    const Vec2 boxMin = p.min + Mul(rt->anchorMin, p.size);
    const Vec2 boxMax = p.min + Mul(rt->anchorMax, p.size);
    // For a parent 200 pixels wide at unit 2, anchors 0 to 1 and sizeDelta -20 give 200 - 40 =
    // 160.
    const Vec2 size = (boxMax - boxMin) + Mul(rt->sizeDelta, parent.unit);
    const Vec2 pivotAt = boxMin + Mul(rt->pivot, boxMax - boxMin) + Mul(rt->anchoredPosition, parent.unit);
    const Vec2 scale{child.localScale().x, child.localScale().y};
    const Vec2 scaled = Mul(size, scale);
    // The unit takes the scale too, so descendants shrink or grow with this object.
    return {Normalised(pivotAt - Mul(scaled, rt->pivot), scaled), Mul(parent.unit, scale)};
}

Canvas* UiLayout::RootCanvasOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

UiFrame UiLayout::FrameOf(const SceneObject& object) {
    return FrameBelow(&object, RootCanvasOf(object), object.world().screen.size());
}

}  // namespace sf
