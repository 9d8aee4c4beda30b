#pragma once
// The size of the screen (or window) in pixels, one per world. Screen
// positions across the platform have their origin at the bottom-left
// corner, x right and y up, so a stick direction read off the screen is
// already in "up is +y" axes. The desktop window sets the size on start-up
// and on resize (and flips its top-left window coordinates); headless runs
// keep the portrait default.
#include "platform/math/Vec2.h"

namespace sf {

struct Screen {
    int width = 1080;
    int height = 1920;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }
    void Reset() { SetSize(1080, 1920); }
};

}  // namespace sf
