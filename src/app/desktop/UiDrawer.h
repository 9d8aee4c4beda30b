#pragma once
// Draws the UI canvases over the world, in UiDrawList order (later items on
// top). Per object: its images and panels (the sprite's colour or shape,
// tinted, filled from the left by fillAmount), its button (with an outline;
// darker while pressed, faded when it cannot be pressed), its slider (a
// track and a fill for the value) and its text (SDL_ttf, fontSize scaled
// like the rest of the canvas, wrapped at the rectangle's width).
#include "app/desktop/Painter.h"

namespace sf {

class Scene;

class UiDrawer {
public:
    static void Draw(const Scene& scene, Painter& painter);
};

}  // namespace sf
