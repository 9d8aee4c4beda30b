#include "platform/ui/UiHit.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDrawList.h"

namespace sf {
namespace {

bool CatchesPointer(const SceneObject& o) {
    for (const Graphic* g : o.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    return false;
}

}  // namespace

SceneObject* UiHit::RaycastTarget(const Scene& scene, Vec2 point) {
    const std::vector<UiDrawItem> items = UiDrawList::Build(scene);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->rect.Contains(point) && CatchesPointer(*it->object)) return it->object;
    return nullptr;
}

Button* UiHit::ButtonFor(SceneObject* target) {
    for (SceneObject* o = target; o; o = o->parent())
        if (Button* b = o->GetComponent<Button>()) return b->CanClick() ? b : nullptr;
    return nullptr;
}

Button* UiHit::TopmostButtonAt(const Scene& scene, Vec2 point) { return ButtonFor(RaycastTarget(scene, point)); }

}  // namespace sf
