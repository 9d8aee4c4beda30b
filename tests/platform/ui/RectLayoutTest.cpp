// Screen rectangles from anchors, pivots, offsets, sizes, scales and the
// canvas scale factor, for a parent and a child under one canvas.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiLayout.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

// Scale comes last with a default, so table rows can leave it out unless they test scaling.
struct Layout {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    float scale = 1;
};

// Anchors on opposite corners with zero size make the rectangle equal to its parent's; directly
// under the canvas that is the whole screen.
constexpr Layout kFullStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

struct RectCase {
    // Also becomes the generated test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    Vec2 screen;
    Layout parent;
    Layout child;
    Rect expected;  // the child's, in pixels
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RectCase; failures then show the case name instead of raw bytes.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

void Apply(SceneObject* o, const Layout& l) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = l.anchorMin;
    rt->anchorMax = l.anchorMax;
    rt->pivot = l.pivot;
    rt->anchoredPosition = l.position;
    rt->sizeDelta = l.size;
    // Scale belongs to the object, not to its RectTransform, and z stays at 1.
    o->SetLocalScale({l.scale, l.scale, 1});
}

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayoutTest, ChildRectOnScreen) {
    const RectCase& c = GetParam();
    engine.world().screen.SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* parent = scene().CreateObject("Parent", canvas);
    SceneObject* child = scene().CreateObject("Child", parent);
    Apply(parent, c.parent);
    Apply(child, c.child);
    const Rect r = child->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, c.expected.size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, c.expected.size.y, 1e-3f);
}

// A side is the parent's anchor span plus sizeDelta, placed so that the pivot lands on the anchor
// point plus offset. CentredPoint: 540 - 50 = 490 and 960 - 25 = 935. StretchWithMargins: 1080 -
// 40 = 1040 wide, leaving 20 on each side. HalfSizeScreenScalesUnits: a unit is 0.5 px, so x = 270
// + 10 - 25 = 255. ScaledParentScalesChildOffsets: the parent doubles about its centre and starts
// at 540 - 200 = 340, and the child's offset of 10 counts as 20, giving 360.
INSTANTIATE_TEST_SUITE_P(
    Table, RectLayoutTest,
    ::testing::Values(
        RectCase{"CentredPoint", {1080, 1920}, kFullStretch,
                 {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}}, {{490, 935}, {100, 50}}},
        RectCase{"LowerLeftPivotAndOffset", {1080, 1920}, kFullStretch,
                 {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {{10, 20}, {100, 50}}},
        RectCase{"UpperRightAnchorInwardOffset", {1080, 1920}, kFullStretch,
                 {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {{970, 1850}, {100, 50}}},
        RectCase{"StretchWithMargins", {1080, 1920}, kFullStretch,
                 {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}}, {{20, 30}, {1040, 1860}}},
        RectCase{"BottomBarStretchedAcross", {1080, 1920}, kFullStretch,
                 {{0, 0}, {1, 0}, {.5f, 0}, {0, 100}, {0, 200}}, {{0, 100}, {1080, 200}}},
        RectCase{"HalfSizeScreenScalesUnits", {540, 960}, kFullStretch,
                 {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {20, 0}, {100, 50}}, {{255, 467.5f}, {50, 25}}},
        // Landscape with matchWidthOrHeight 0.5: width ×16/9, height ×9/16, blend 1.
        RectCase{"LandscapeBlendsWidthAndHeight", {1920, 1080}, kFullStretch,
                 {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}}, {{910, 490}, {100, 100}}},
        RectCase{"NestedInOffsetParent", {1080, 1920}, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}},
                 {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}}, {{450, 450}, {50, 50}}},
        RectCase{"ChildStretchesOverParentSpan", {1080, 1920}, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}},
                 {{0.25f, 0}, {0.75f, 1}, {.5f, .5f}, {0, 0}, {0, -100}}, {{200, 250}, {200, 200}}},
        RectCase{"ScaledChildGrowsAboutPivot", {1080, 1920}, kFullStretch,
                 {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, 1.3f}, {{475, 895}, {130, 130}}},
        RectCase{"ScaledParentScalesChildOffsets", {1080, 1920},
                 {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200}, 2},
                 {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}}, {{360, 780}, {100, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ScreenPositionMovesThePivotInPixelsAndRectStaysInUnits) {
    engine.world().screen.SetSize(540, 960);  // half scale: 1 unit = 0.5 px
    SceneObject* canvas = MakeCanvas("Canvas");
    auto* knob = Place(canvas, "Knob", 0, 0, 200, 200)->GetComponent<RectTransform>();
    knob->pivot = {0.5f, 0.5f};
    knob->SetScreenPosition({100, 300});
    EXPECT_NEAR(knob->screenPosition().x, 100, 1e-3f);
    EXPECT_NEAR(knob->screenPosition().y, 300, 1e-3f);
    // The setter converts pixels back to units: 100 / 0.5 = 200.
    EXPECT_NEAR(knob->anchoredPosition.x, 200, 1e-3f);
    EXPECT_FLOAT_EQ(knob->rect().width(), 200);
    EXPECT_FLOAT_EQ(knob->ScreenRect().width(), 100);
    // Local scale affects ScreenRect but not rect, so the size in units stays readable even at
    // scale 0.
    knob->gameObject()->SetLocalScale({0, 0, 1});  // e.g. a pop-in tween at its start
    EXPECT_FLOAT_EQ(knob->rect().width(), 200);
    EXPECT_FLOAT_EQ(knob->ScreenRect().width(), 0);
}

// Deeper than any real UI, under a canvas that sits in a plain object and
// holds a nested canvas: laid out from the outermost canvas only, every
// level's offset counting at that canvas's scale.
TEST_F(UiTest, DeepChainIsLaidOutFromTheOutermostCanvas) {
    engine.world().screen.SetSize(540, 960);  // half scale
    SceneObject* holder = scene().CreateObject("Holder");
    SceneObject* canvas = scene().CreateObject("Canvas", holder);
    canvas->AddComponent<Canvas>();
    SceneObject* at = canvas;
    for (int level = 0; level < 40; ++level) {
        at = Place(at, "Level", 2, 4, 10, 10);
        // If this canvas applied its own factor, the levels below it would be scaled twice and the
        // 10-unit width would not come out as 5 px.
        if (level == 10) at->AddComponent<Canvas>()->sortOrder = 1;  // nested: no new root
    }
    auto* deepest = at->GetComponent<RectTransform>();
    // Each of the 40 levels adds 2 units across and 4 up, at half a pixel per unit: 40 px and 80
    // px.
    EXPECT_NEAR(deepest->ScreenRect().min.x, 40 * 2 * 0.5f, 1e-3f);
    EXPECT_NEAR(deepest->ScreenRect().min.y, 40 * 4 * 0.5f, 1e-3f);
    EXPECT_NEAR(deepest->ScreenRect().width(), 5, 1e-3f);
    deepest->SetScreenPosition({300, 500});
    EXPECT_NEAR(deepest->screenPosition().x, 300, 1e-3f);
    EXPECT_NEAR(deepest->screenPosition().y, 500, 1e-3f);
    // The 39 levels above contribute 39 px, so the last one has to cover 300 - 39 = 261 px, which
    // is 522 units.
    EXPECT_NEAR(deepest->anchoredPosition.x, (300 - 39 * 2 * 0.5f) / 0.5f, 1e-3f);
}

// The factor follows the screen and the canvas settings from one read to
// the next: width and height weigh in by matchWidthOrHeight.
TEST_F(UiTest, ScaleFactorFollowsScreenAndSettingsBetweenReads) {
    auto* canvas = MakeCanvas("Canvas")->GetComponent<Canvas>();
    canvas->referenceResolution = {1000, 2000};
    canvas->matchWidthOrHeight = 0;
    // 500 / 1000 across; the height ratio of 500 / 2000 has no weight here.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor({500, 500}), 0.5f);   // width only
    canvas->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor({500, 500}), 0.25f);  // height only
    canvas->referenceResolution = {1000, 500};
    EXPECT_FLOAT_EQ(canvas->ScaleFactor({500, 500}), 1.0f);
    // The height ratio is now 1000 / 500, read from the size passed in with no layout step in
    // between.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor({500, 1000}), 2.0f);  // a new screen size
    canvas->matchWidthOrHeight = 0.5f;
    // The ratios are 0.5 for width and 2 for height. A plain average would give 1.25, whereas the
    // logarithmic blend lets halving and doubling cancel out.
    EXPECT_NEAR(canvas->ScaleFactor({500, 1000}), 1.0f, 1e-6f);  // halfway in log scale: sqrt(0.5 * 2)
}

}  // namespace
}  // namespace sf
