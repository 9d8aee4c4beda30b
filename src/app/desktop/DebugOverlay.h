#pragma once
// The F3 read-out in the top-left corner: real frame time and rate, and
// how many objects and navigation agents the scene holds.
#include "app/desktop/Painter.h"

namespace sf {

class Scene;

class DebugOverlay {
public:
    void Toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    // Real seconds the last frame took; smoothed for reading.
    void NoteFrame(double seconds);
    void Draw(const Scene& scene, Painter& painter) const;

private:
    bool visible_ = false;
    double frameSeconds_ = 0;
};

}  // namespace sf
