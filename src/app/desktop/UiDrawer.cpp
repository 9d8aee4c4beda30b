/*
 * Paints the UI by walking the draw list in order and drawing each object's enabled components:
 * images, then buttons, sliders and text, so a label lands on top of its own object's background.
 * Each rectangle is converted to output pixels once per object and shared by those steps. Styles
 * are looked up from the sprite names on each draw and multiplied by the component's own colour.
 * The painter is flushed once, after the last item.
 */
#include "app/desktop/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/SpriteStyle.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace sf {
namespace {

constexpr Color kSliderTrack{0.12f, 0.12f, 0.14f, 0.65f};
constexpr Color kSliderFill{0.3f, 0.82f, 0.4f, 1};

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Picks a near-black or white icon colour against the background and keeps its alpha, so the icon
// fades with it. A grey of 0.62 has luminance 0.62 and gets the dark one.
Color Contrast(Color c) {
    return Luminance(c) > 0.55f ? Color{0.1f, 0.1f, 0.12f, c.a} : Color{1, 1, 1, c.a};
}

// Moves each channel halfway to the colour's luminance and cuts alpha to 60%. Opaque red (1, 0, 0)
// has luminance 0.21 and becomes about (0.61, 0.11, 0.11) at alpha 0.6.
Color Faded(Color c) {
    const float grey = Luminance(c);
    return {(c.r + grey) * 0.5f, (c.g + grey) * 0.5f, (c.b + grey) * 0.5f, c.a * 0.6f};
}

void Shape(Painter& p, const SpriteStyle& style, const PxRect& r, Color c) {
    if (style.disc)
        p.Ellipse(r, ToRgba(c));
    else
        p.Rect(r, ToRgba(c));
}

// A wheel of spokes filling `r`, turned by `degrees` (counter-clockwise on
// screen, as a positive z turn of the object is).
void Rays(Painter& p, const PxRect& r, float degrees, Rgba color) {
    constexpr int kSpokes = 12;
    constexpr float kPi = 3.14159265f;
    const Px centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Twelve spokes lie 30 degrees apart and each is 15 wide, 7.5 to either side, so spokes and
    // gaps are equally wide.
    const float halfWidth = kPi / kSpokes * 0.5f;
    auto at = [&](float angle, float reach) {
        // Pixel y grows downwards, so the sine is subtracted to make positive angles turn
        // counter-clockwise. Scaling x and y separately fits the wheel to rectangles that aren't
        // square.
        return Px{centre.x + std::cos(angle) * r.w * 0.5f * reach, centre.y - std::sin(angle) * r.h * 0.5f * reach};
    };
    for (int i = 0; i < kSpokes; ++i) {
        const float a = degrees * kPi / 180 + 2 * kPi * static_cast<float>(i) / kSpokes;
        p.Polygon({centre, at(a - halfWidth, 1), at(a + halfWidth, 1)}, color);
    }
}

void DrawImage(Painter& p, const Image& image, const PxRect& r) {
    const SpriteStyle style = StyleOfSprite(image.sprite);
    const Color c = Multiply(style.color, image.color);
    // A wheel returns early: neither fillAmount nor an icon applies to it.
    if (style.rays) {
        Rays(p, r, image.gameObject()->eulerAngles().z, ToRgba(c));
        return;
    }
    PxRect filled = r;
    filled.w = r.w * std::clamp(image.fillAmount, 0.0f, 1.0f);
    // Shape would squeeze the ellipse into the narrower width. Instead a dim full disc is drawn
    // with a bar over it: a 100-pixel disc at 0.4 gets a 40-pixel bar.
    if (style.disc && filled.w < r.w) {
        p.Ellipse(r, ToRgba(Shade(c, 0.35f)));  // the empty part of a round gauge
        p.Rect(filled, ToRgba(c));
    } else {
        Shape(p, style, filled, c);
    }
    // Uses the full rectangle, not the filled part, so the icon stays put as the fill changes.
    if (style.icon != SpriteIcon::None) p.Icon(style.icon, r, ToRgba(Contrast(c)));
}

void DrawButton(Painter& p, const Button& button, const PxRect& r) {
    const SpriteStyle style = StyleOfSprite(button.sprite);
    Color c = Multiply(style.color, button.color);
    if (!button.interactable) c = Faded(c);
    if (button.world().ui().PressedButton() == &button) c = Shade(c, 0.75f);
    // The rim is 4% of the shorter side, held between 1 and 4 pixels: 60 gives 2.4, while 200
    // would give 8 and is cut to 4.
    const float outline = std::clamp(std::min(r.w, r.h) * 0.04f, 1.0f, 4.0f);
    // The darker shape goes down first at full size; the inset one covers all but its rim.
    Shape(p, style, r, Shade(c, 0.6f));
    Shape(p, style, r.Inset(outline), c);
    if (style.icon != SpriteIcon::None) p.Icon(style.icon, r, ToRgba(Contrast(c)));
}

void DrawSlider(Painter& p, const Slider& slider, const PxRect& r) {
    p.Rect(r, ToRgba(kSliderTrack));
    PxRect fill = r;
    fill.w = r.w * std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    p.Rect(fill, ToRgba(kSliderFill));
}

void DrawText(Painter& p, const Text& text, const PxRect& r) {
    if (text.text.empty()) return;
    const float unit = UiLayout::FrameOf(*text.gameObject()).unit.y;
    p.Text(text.text, r, text.alignment, static_cast<float>(text.fontSize) * unit, ToRgba(text.color), true);
}

template <class T>
std::vector<const T*> EnabledOn(const SceneObject& o) {
    std::vector<const T*> out;
    for (const T* c : o.GetComponents<T>())
        if (c->enabled()) out.push_back(c);
    return out;
}

}  // namespace

void UiDrawer::Draw(const Scene& scene, Painter& painter) {
    const Vec2 size = painter.size();
    for (const UiDrawItem& item : UiDrawList::Build(scene, size)) {
        const SceneObject& o = *item.object;
        const PxRect r = ToOutput(item.rect, size.y);
        for (const Image* image : EnabledOn<Image>(o)) DrawImage(painter, *image, r);
        for (const Button* button : EnabledOn<Button>(o)) DrawButton(painter, *button, r);
        for (const Slider* slider : EnabledOn<Slider>(o)) DrawSlider(painter, *slider, r);
        for (const Text* text : EnabledOn<Text>(o)) DrawText(painter, *text, r);
    }
    painter.Flush();
}

}  // namespace sf
