#include "platform/ui/UiLayout.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sf {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// A negative scale mirrors the rectangle; keep min/size normalised.
Rect Normalised(Vec2 min, Vec2 size) {
    if (size.x < 0) min.x += size.x, size.x = -size.x;
    if (size.y < 0) min.y += size.y, size.y = -size.y;
    return {min, size};
}

}  // namespace

UiFrame UiLayout::CanvasFrame(const Canvas& canvas, Vec2 screenSize) {
    const float k = canvas.ScaleFactor(screenSize);
    return {{{0, 0}, screenSize}, {k, k}};
}

UiFrame UiLayout::ChildFrame(const UiFrame& parent, const SceneObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt) return parent;
    const Rect& p = parent.rect;
    const Vec2 boxMin = p.min + Mul(rt->anchorMin, p.size);
    const Vec2 boxMax = p.min + Mul(rt->anchorMax, p.size);
    const Vec2 size = (boxMax - boxMin) + Mul(rt->sizeDelta, parent.unit);
    const Vec2 pivotAt = boxMin + Mul(rt->pivot, boxMax - boxMin) + Mul(rt->anchoredPosition, parent.unit);
    const Vec2 scale{child.localScale().x, child.localScale().y};
    const Vec2 scaled = Mul(size, scale);
    return {Normalised(pivotAt - Mul(scaled, rt->pivot), scaled), Mul(parent.unit, scale)};
}

Canvas* UiLayout::RootCanvasOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

UiFrame UiLayout::FrameOf(const SceneObject& object) {
    // One walk up: the objects from `object` to the top, and the outermost
    // canvas among them. Laid out from that canvas (or the screen) down.
    // UI trees are shallow; the walk spills to the heap only past that.
    constexpr size_t kInline = 24;
    std::array<const SceneObject*, kInline> inlineChain;
    std::vector<const SceneObject*> deepChain;
    size_t depth = 0;
    size_t canvasAt = 0;  // chain index of the canvas object + 1; 0: none
    const Canvas* canvas = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent(), ++depth) {
        if (depth < kInline) {
            inlineChain[depth] = o;
        } else {
            if (depth == kInline) deepChain.assign(inlineChain.begin(), inlineChain.end());
            deepChain.push_back(o);
        }
        if (const Canvas* c = o->GetComponent<Canvas>()) canvas = c, canvasAt = depth + 1;
    }
    const SceneObject* const* chain = depth <= kInline ? inlineChain.data() : deepChain.data();
    const size_t below = canvas ? canvasAt - 1 : depth;  // objects under the root frame
    UiFrame frame = canvas ? CanvasFrame(*canvas, Screen::size()) : UiFrame{{{0, 0}, Screen::size()}, {1, 1}};
    for (size_t i = below; i-- > 0;) frame = ChildFrame(frame, *chain[i]);
    return frame;
}

}  // namespace sf
