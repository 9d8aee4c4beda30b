#pragma once
// Immediate drawing on an SDL_Renderer in output pixels (origin top-left):
// convex polygons, rectangles, ellipses, simple icons and text. Shapes are
// batched into one SDL_RenderGeometry call; drawing text flushes the batch
// first, so everything lands in the order it was asked for.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/PaintedArea.h"
#include "app/desktop/PixelTypes.h"
#include "app/desktop/SpriteStyle.h"
#include "app/desktop/TextRenderer.h"
#include "platform/ui/TextAlignment.h"

namespace sf {

class Painter {
  public:
    Painter(SDL_Renderer* renderer, TextRenderer& text);

    SDL_Renderer* renderer() const { return renderer_; }
    void SetRenderer(SDL_Renderer* renderer);
    // Paints from now on with `renderer` and its own text cache; what is
    // batched goes to the old renderer first, and neither cache is dropped.
    void Retarget(SDL_Renderer* renderer, TextRenderer& text);
    // Asked before a rectangle covering the whole output is painted (a
    // screen dimmed behind a panel): when it returns true it has drawn the
    // shade itself, and the painter paints nothing.
    using CoverHook = std::function<bool(Rgba)>;
    void OnCover(CoverHook hook) { onCover_ = std::move(hook); }
    // Output size in pixels.
    Vec2 size() const;

    void Clear(Rgba color);
    void Polygon(const std::vector<Px>& convex, Rgba color);
    void Rect(const PxRect& r, Rgba color);
    void Ellipse(const PxRect& r, Rgba color);
    // A cross, a play triangle or a plus centred in `r`.
    void Icon(SpriteIcon icon, const PxRect& r, Rgba color);
    // Text placed in `box` as `align` says; lines break at the box's width
    // when `wrap` is set. A zero-sized box places the text around a point.
    // Returns the rectangle the text covers (empty when nothing was drawn).
    PxRect Text(const std::string& text, const PxRect& box, TextAlignment align, float pixelSize,
                Rgba color, bool wrap);
    // Draws what is batched.
    void Flush();
    // From now on, notes in `area` where it paints (null: stops noting).
    void NoteInto(PaintedArea* area) { painted_ = area; }

  private:
    SDL_Renderer* renderer_;
    TextRenderer* text_;
    CoverHook onCover_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    PaintedArea* painted_ = nullptr;
};

}  // namespace sf
