#include "platform/ui/UiDrawList.h"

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

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(const Scene& scene, Vec2 screenSize) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (c->enabled() && UiLayout::RootCanvasOf(*c->gameObject()) == c) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiDrawItem> items;
    for (Canvas* c : roots) Walk(c->gameObject(), UiLayout::CanvasFrame(*c, screenSize), items);
    return items;
}

}  // namespace sf
