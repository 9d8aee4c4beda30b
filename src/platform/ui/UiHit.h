#pragma once
// Which UI element is under a screen point (pixels, origin bottom-left).
// The touch goes to the topmost object in draw order (UiDrawList) that
// has an enabled Graphic with raycastTarget and whose rectangle contains
// the point; objects below it do not see the touch. A touch on a button's
// child (its label, its icon) belongs to the button.
#include "platform/math/Vec2.h"

namespace sf {

class Button;
class Scene;
class SceneObject;

class UiHit {
public:
    // The object that takes a touch at `point`, or null (the world gets it).
    static SceneObject* RaycastTarget(const Scene& scene, Vec2 point);
    // The button a touch at `point` would press: the nearest Button at or
    // above the raycast target, if that button is active, enabled and
    // interactable; null otherwise, also when a non-interactable button or
    // a panel covers the point.
    static Button* TopmostButtonAt(const Scene& scene, Vec2 point);
    // The button a touch on `target` would press (see above); null for null.
    static Button* ButtonFor(SceneObject* target);
};

}  // namespace sf
