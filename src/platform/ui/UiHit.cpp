/*
 * Finds the object that takes a touch and the button it belongs to. RaycastTarget tries the root
 * canvases from the last drawn to the first, and TopmostAt searches each tree in reverse draw
 * order, so the first match is the topmost. ButtonFor then climbs from that object to a Button.
 */
#include "platform/ui/UiHit.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDrawList.h"

namespace sf {
namespace {

bool CatchesPointer(const SceneObject& o) {
    for (const auto& c : o.components())
        if (!c->destroyQueued() && ComponentIs<Graphic>(c.get()))
            if (const Graphic* g = ComponentAs<Graphic>(c.get()); g->enabled() && g->raycastTarget)
                return true;
    return false;
}

// The draw list backwards without listing it: later children (and their
// subtrees) before earlier ones, each subtree before its root.
SceneObject* TopmostAt(SceneObject* o, const UiFrame& frame, Vec2 point) {
    const std::vector<SceneObject*>& kids = o->children();
    for (size_t i = kids.size(); i-- > 0;) {
        SceneObject* c = kids[i];
        if (!c->activeInHierarchy()) continue;
        // Children are tried even when the point is outside this object's rectangle, since a child
        // may reach beyond its parent.
        if (SceneObject* hit = TopmostAt(c, UiLayout::ChildFrame(frame, *c), point)) return hit;
    }
    return frame.rect.Contains(point) && CatchesPointer(*o) ? o : nullptr;
}

}  // namespace

SceneObject* UiHit::RaycastTarget(const Scene& scene, Vec2 point) {
    const std::vector<UiRoot> roots = UiDrawList::Roots(scene);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (SceneObject* hit = TopmostAt(it->object, it->frame, point)) return hit;
    return nullptr;
}

Button* UiHit::ButtonFor(SceneObject* target) {
    // The climb ends at the first Button found; one that cannot be clicked does not pass the touch
    // to a Button above it.
    for (SceneObject* o = target; o; o = o->parent())
        if (Button* b = o->GetComponent<Button>()) return b->CanClick() ? b : nullptr;
    return nullptr;
}

Button* UiHit::TopmostButtonAt(const Scene& scene, Vec2 point) { return ButtonFor(RaycastTarget(scene, point)); }

}  // namespace sf
