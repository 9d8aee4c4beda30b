#pragma once
// Every active UI object with its screen rectangle, in draw order: root
// canvases by sortOrder (ties in hierarchy order), each tree in pre-order,
// so later siblings and deeper children come later, on top. The desktop
// window draws it front to back reversed; hit testing walks it backwards.
// Pointers are valid for the current frame only. Without a size, the
// screen is that of the scene's world.
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/UiLayout.h"

namespace sf {

class Scene;
class SceneObject;

struct UiDrawItem {
    SceneObject* object;
    Rect rect;  // pixels
};

// A root canvas and its frame on screen.
struct UiRoot {
    SceneObject* object;
    UiFrame frame;
};

class UiDrawList {
public:
    static std::vector<UiDrawItem> Build(const Scene& scene);
    static std::vector<UiDrawItem> Build(const Scene& scene, Vec2 screenSize);
    // The root canvases in draw order, for walks that need not list everything.
    static std::vector<UiRoot> Roots(const Scene& scene);
    static std::vector<UiRoot> Roots(const Scene& scene, Vec2 screenSize);
};

}  // namespace sf
