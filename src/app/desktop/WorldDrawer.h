#pragma once
// Draws the world as the scene's camera sees it: the background colour,
// then every world item in painter's order (DepthOrder).
#include "app/desktop/Painter.h"
#include "app/desktop/ViewProjection.h"

namespace sf {

class Scene;

class WorldDrawer {
public:
    // Fills the output with the camera's background and draws the world.
    // Without a usable camera only a neutral background is drawn.
    static void Draw(const Scene& scene, Painter& painter);

    static constexpr Rgba kNoCameraBackground{24, 24, 28, 255};
};

}  // namespace sf
