#pragma once
// Screen rectangles of UI objects, computed from the parent chain.
// A frame is a rectangle in pixels plus the pixels per UI unit that its
// children's offsets and sizes use. The outermost Canvas above an object
// gives the root frame: the whole screen, at the canvas's scale factor.
// An object with no Canvas above it is laid out against the screen at one
// pixel per unit. An object without a RectTransform passes its parent's
// frame on unchanged.
#include "platform/math/Vec2.h"
#include "platform/ui/Rect.h"

namespace sf {

class Canvas;
class SceneObject;
class RectTransform;

struct UiFrame {
    Rect rect;
    Vec2 unit{1, 1};  // pixels per UI unit, per axis
};

class UiLayout {
public:
    static UiFrame CanvasFrame(const Canvas& canvas, Vec2 screenSize);
    // The frame of `child` placed in its parent's frame.
    static UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child);
    // The frame of `object` on its world's screen (Screen.h).
    static UiFrame FrameOf(const SceneObject& object);
    static Rect ScreenRect(const SceneObject& object) { return FrameOf(object).rect; }
    // The outermost Canvas at or above `object`, or null.
    static Canvas* RootCanvasOf(const SceneObject& object);
};

}  // namespace sf
