/*
 * Turns a scene's canvases into a flat list of objects with their pixel rectangles. Roots picks
 * the root canvases, sorts them and gives each its frame. Build then walks each tree from that
 * frame, and Walk derives a child's frame from its parent's, so no object is laid out again from
 * the root.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace sf {
namespace {

void Walk(SceneObject* o, const UiFrame& frame, std::vector<UiDrawItem>& out) {
    // The parent goes in before its children, so they draw over it. An inactive child drops out
    // with its whole subtree.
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

std::vector<UiRoot> UiDrawList::Roots(const Scene& scene, Vec2 screenSize) {
    struct Root {
        Canvas* canvas;
        std::vector<int> path;  // worked out once: each step of it searches a sibling list
    };
    std::vector<Root> roots;
    // RootCanvasOf returns the outermost canvas, so a nested one fails this test and its objects
    // are not listed twice.
    for (Canvas* c : scene.world().canvases)
        if (c->gameObject()->scene() == &scene && c->gameObject()->activeInHierarchy() &&
            UiLayout::RootCanvasOf(*c->gameObject()) == c)
            roots.push_back({c, HierarchyPath(*c->gameObject())});
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
        // Vectors compare element by element from the root down, so path {0, 2} sorts before {1}.
        return a.path < b.path;
    });
    std::vector<UiRoot> out;
    out.reserve(roots.size());
    for (const Root& r : roots)
        out.push_back({r.canvas->gameObject(), UiLayout::CanvasFrame(*r.canvas, screenSize)});
    return out;
}

std::vector<UiRoot> UiDrawList::Roots(const Scene& scene) { return Roots(scene, scene.world().screen.size()); }

std::vector<UiDrawItem> UiDrawList::Build(const Scene& scene) { return Build(scene, scene.world().screen.size()); }

std::vector<UiDrawItem> UiDrawList::Build(const Scene& scene, Vec2 screenSize) {
    std::vector<UiDrawItem> items;
    for (const UiRoot& r : Roots(scene, screenSize)) Walk(r.object, r.frame, items);
    return items;
}

}  // namespace sf
