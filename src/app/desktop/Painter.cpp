/*
 * Turns shapes into triangles gathered in one vertex and index list, which Flush hands to the SDL
 * renderer in a single call. Rect, Ellipse and Icon build on Polygon, while Text flushes and then
 * copies a cached texture. With an area attached, Clear, Polygon and Text also note what they
 * cover. Shapes stay in the lists until a flush, so one is needed before the frame is presented or
 * read back.
 */
#include "app/desktop/Painter.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

constexpr int kEllipseSides = 40;
constexpr size_t kFlushVertices = 60000;

LineAlign LineAlignOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return LineAlign::Left;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return LineAlign::Right;
        default:
            return LineAlign::Center;
    }
}

// 0 top, 1 middle, 2 bottom.
int RowOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            return 0;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(&text) {}

// SDL textures belong to the renderer that created them, so cached text cannot move to the new
// one. The batch is dropped undrawn here, unlike in Retarget.
void Painter::SetRenderer(SDL_Renderer* renderer) {
    vertices_.clear();
    indices_.clear();
    text_->Clear();
    renderer_ = renderer;
}

void Painter::Retarget(SDL_Renderer* renderer, TextRenderer& text) {
    Flush();
    renderer_ = renderer;
    text_ = &text;
}

Vec2 Painter::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The clear would hide whatever is still batched, so it is discarded instead of drawn. The
// colour's alpha is ignored.
void Painter::Clear(Rgba c) {
    vertices_.clear();
    indices_.clear();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    if (painted_) painted_->AddAll();
}

void Painter::Polygon(const std::vector<Px>& convex, Rgba c) {
    if (convex.size() < 3 || c.a == 0) return;
    // Indices count from the start of the whole batch, so this polygon's are offset by the
    // vertices already there.
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color color{c.r, c.g, c.b, c.a};
    for (const Px& p : convex)
        vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0, 0}});
    if (painted_) {
        Px lo = convex[0], hi = convex[0];
        for (const Px& p : convex) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        painted_->Add({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    // A fan from the first point, which fills the shape correctly only if it is convex. Four
    // points give the triangles 0-1-2 and 0-2-3.
    for (int i = 1; i + 1 < static_cast<int>(convex.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    // Checked after appending, so a batch may pass the limit by one polygon, but a polygon is not
    // split between two draw calls.
    if (vertices_.size() > kFlushVertices) Flush();
}

void Painter::Rect(const PxRect& r, Rgba c) {
    if (r.w <= 0 || r.h <= 0) return;
    // The tests on colour and origin come first, so the output size is queried only for a
    // rectangle that could cover everything. If the hook takes over, Polygon is skipped and
    // nothing is noted in the painted area.
    if (onCover_ && c.a > 0 && r.x <= 0 && r.y <= 0) {
        const Vec2 output = size();
        if (r.x + r.w >= output.x && r.y + r.h >= output.y && onCover_(c)) return;
    }
    Polygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, c);
}

void Painter::Ellipse(const PxRect& r, Rgba c) {
    if (r.w <= 0 || r.h <= 0) return;
    std::vector<Px> pts;
    const Px m = r.center();
    for (int i = 0; i < kEllipseSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kEllipseSides;
        pts.push_back({m.x + 0.5f * r.w * std::cos(a), m.y + 0.5f * r.h * std::sin(a)});
    }
    Polygon(pts, c);
}

void Painter::Icon(SpriteIcon icon, const PxRect& r, Rgba c) {
    const float s = 0.5f * std::min(r.w, r.h);
    if (s <= 0) return;
    const Px m = r.center();
    // In a 40 by 40 box s is 20 and t is 3.6, so strokes are 7.2 pixels wide. The floor of 1.5
    // keeps them 3 pixels wide in small boxes.
    const float t = std::max(1.5f, s * 0.18f);  // stroke half-width
    switch (icon) {
        case SpriteIcon::None:
            break;
        case SpriteIcon::Triangle:
            Polygon({{m.x - s * 0.4f, m.y - s * 0.5f},
                     {m.x + s * 0.5f, m.y},
                     {m.x - s * 0.4f, m.y + s * 0.5f}},
                    c);
            break;
        case SpriteIcon::Plus:
            Rect({m.x - s * 0.5f, m.y - t, s, 2 * t}, c);
            Rect({m.x - t, m.y - s * 0.5f, 2 * t, s}, c);
            break;
        case SpriteIcon::Cross: {
            // k is t divided by the square root of 2: moving a corner by k along both axes shifts
            // it by t across the diagonal, so each bar is 2t wide like those of the plus.
            const float d = s * 0.45f, k = t * 0.7071f;
            Polygon({{m.x - d - k, m.y - d + k},
                     {m.x - d + k, m.y - d - k},
                     {m.x + d + k, m.y + d - k},
                     {m.x + d - k, m.y + d + k}},
                    c);
            Polygon({{m.x + d - k, m.y - d - k},
                     {m.x + d + k, m.y - d + k},
                     {m.x - d + k, m.y + d + k},
                     {m.x - d - k, m.y + d - k}},
                    c);
            break;
        }
    }
}

PxRect Painter::Text(const std::string& text, const PxRect& box, TextAlignment align,
                     float pixelSize, Rgba c, bool wrap) {
    // Sizes come from data and tweens (a scale tween starts at zero).
    if (c.a == 0 || !(pixelSize >= TextRenderer::kMinPixelSize)) return {};
    // Capped before rounding, so a huge size from data cannot overflow the integer.
    const int size =
        static_cast<int>(std::lround(std::min(pixelSize, 1.0f * TextRenderer::kMaxPixelSize)));
    // A zero-width box gives 0, the same value as no wrapping.
    const int wrapWidth = wrap ? static_cast<int>(std::clamp(box.w, 0.0f, 16384.0f)) : 0;
    const TextRenderer::Texture* t =
        text_->Get(renderer_, text, size, wrapWidth, LineAlignOf(align));
    if (!t) return {};
    const auto w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    const LineAlign col = LineAlignOf(align);
    // Text wider than its box overhangs the side away from its alignment, or both sides equally
    // when centred: a 140 pixel text in a 100 pixel box at x 10 starts at 10 - 20 = -10.
    const float x = col == LineAlign::Left    ? box.x
                    : col == LineAlign::Right ? box.x + box.w - w
                                              : box.x + (box.w - w) * 0.5f;
    const int row = RowOf(align);
    const float y = row == 0 ? box.y : row == 2 ? box.y + box.h - h : box.y + (box.h - h) * 0.5f;
    // Whole pixels keep glyphs crisp and the picture the same run to run.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    Flush();
    // Colour and alpha modulation stay on a texture, so both are set for each draw; a cached
    // texture would otherwise keep the tint of its last use.
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    if (painted_) painted_->Add({dst.x, dst.y, dst.w, dst.h});
    return {dst.x, dst.y, dst.w, dst.h};
}

void Painter::Flush() {
    if (!indices_.empty()) {
        // Geometry without a texture blends by the renderer's draw mode, so translucent shapes
        // would otherwise depend on whatever mode was set last.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace sf
