#include "platform/ui/UiDrawList.h"

#include "platform/scene/EnabledSet.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace sf {
namespace {

void Walk(SceneObject* o, const UiFrame& frame, std::vector<UiDrawItem>& out) {
    out.push_back({o, frame.rect});
    for (SceneObject* c : o->children())
        if (c->activeInHierarchy()) Walk(c, UiLayout::ChildFrame(frame, *c), out);
}

// Sibling indices from the root down: compares in hierarchy order.
std::vector<int> HierarchyPath(const SceneObject& o) {
    std::vector<int> path;
    for (const SceneObject* p = &o; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(const Scene& scene, Vec2 screenSize) {
    std::vector<Canvas*> roots;
    for (Canvas* c : EnabledSet<Canvas>::All())
        if (c->gameObject()->scene() == &scene && c->gameObject()->activeInHierarchy() &&
            UiLayout::RootCanvasOf(*c->gameObject()) == c)
            roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return HierarchyPath(*a->gameObject()) < HierarchyPath(*b->gameObject());
    });
    std::vector<UiDrawItem> items;
    for (Canvas* c : roots) Walk(c->gameObject(), UiLayout::CanvasFrame(*c, screenSize), items);
    return items;
}

}  // namespace sf
