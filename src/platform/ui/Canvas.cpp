/*
 * Lists a canvas in its world while it is enabled, and works out the pixel scale for a screen,
 * keeping the last result until one of its inputs changes.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace sf {

void Canvas::OnEnable() { World::Enlist(world().canvases, this); }
void Canvas::OnDisable() { World::Delist(world().canvases, this); }

float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (kept_.valid && kept_.screen == screenSize && kept_.reference == referenceResolution &&
        kept_.match == matchWidthOrHeight)
        return kept_.factor;
    // Guard against zero sizes in data: a zero reference would divide by zero.
    const float rw = std::max(referenceResolution.x, 1.0f);
    const float rh = std::max(referenceResolution.y, 1.0f);
    const float w = std::log2(std::max(screenSize.x, 1.0f) / rw);
    const float h = std::log2(std::max(screenSize.y, 1.0f) / rh);
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms blends the ratios geometrically: a 2160x1920 screen over a 1080x1920
    // reference gives w = 1, h = 0, so t = 0.5 yields 2^0.5, about 1.41.
    kept_ = {true, screenSize, referenceResolution, matchWidthOrHeight, std::exp2(w + (h - w) * t)};
    return kept_.factor;
}

}  // namespace sf
