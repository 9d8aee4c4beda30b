// The OpenGL picture (Mesa's software GL through SDL's offscreen driver, so
// no GPU or display is needed), read back from the frame: depth decides
// what is in front, the light casts shadows, labels stay readable over
// what stands just before them, and the UI lands over the world.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

int Brightness(Rgba c) {
    return c.r + c.g + c.b;
}

class GlRenderTest : public DesktopTest {
  protected:
    void SetUp() override {
        Load("shop.json");
        Open();
        ASSERT_TRUE(session->usesGl()) << "no GL context through the offscreen driver";
    }
    Vec3 PositionOf(const char* name) { return scene().FindObject(name)->position(); }
    SceneObject* AddBox(const char* name, Vec3 at, Vec3 size, Color color) {
        SceneObject* o = scene().CreateObject(name);
        o->SetPosition(at);
        auto* mesh = o->AddComponent<MeshRenderer>();
        mesh->shape = MeshShape::Box;
        mesh->size = size;
        mesh->color = color;
        return o;
    }
    // Gold pixels of the "250" label floating over the player.
    int GoldAroundPrice(const FrameImage& image) {
        auto gold = [](Rgba c) { return c.r > 200 && c.g > 160 && c.b < 80; };
        const Vec3 s = MainCamera()->WorldToScreen(PositionOf("Price"), {540, 960});
        return CountIn(image, s.x - 40, s.y, s.x + 40, s.y + 40, gold);
    }

    // A plain UI rectangle under the canvas: the whole screen, or a square
    // of `side` units in the middle.
    SceneObject* AddPanel(const char* name, SceneObject* parent, Color color, float side = 0) {
        SceneObject* o = scene().CreateObject(name, parent);
        auto* r = o->AddComponent<RectTransform>();
        if (side > 0) {
            r->sizeDelta = {side, side};
        } else {
            r->anchorMin = {0, 0}, r->anchorMax = {1, 1}, r->sizeDelta = {0, 0};
        }
        o->AddComponent<Image>()->color = color;
        return o;
    }

    ScopedEnv offscreen{"SDL_VIDEODRIVER", "offscreen"};
};

// `shade` blended over `c`, as the painter blends a see-through colour.
Rgba Over(Color shade, Rgba c) {
    auto mix = [&](float s, uint8_t d) {
        return static_cast<uint8_t>(std::lround(s * 255 * shade.a + d * (1 - shade.a)));
    };
    return {mix(shade.r, c.r), mix(shade.g, c.g), mix(shade.b, c.b), 255};
}

void ExpectNear(Rgba want, Rgba got, const char* what) {
    for (auto [w, g] : {std::pair{want.r, got.r}, {want.g, got.g}, {want.b, got.b}})
        EXPECT_NEAR(int(w), int(g), 3)
            << what << ": want " << int(want.r) << "," << int(want.g) << "," << int(want.b)
            << " got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
}

TEST_F(GlRenderTest, NearerBoxHidesTheBoxBehindIt) {
    const FrameImage image = Frame();
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    const Vec3 hidden = PositionOf("HiddenCrate");
    for (float dx : {-0.35f, 0.0f, 0.35f})
        for (float dy : {-0.35f, 0.0f, 0.35f}) {
            const Rgba c = AtWorld(image, hidden + Vec3{dx, dy, 0});
            EXPECT_FALSE(Greenish(c)) << "hidden crate shows at " << dx << "," << dy;
            EXPECT_TRUE(Reddish(c)) << "the front crate should be there";
        }
    // The floor does not paint over what stands on it.
    EXPECT_TRUE(Purplish(AtWorld(image, PositionOf("BackShelf"))));
}

TEST_F(GlRenderTest, RaisedBoxCastsAShadowOnTheFloorAwayFromTheLight) {
    // A small box 3 m up: the light comes from above, front left, so its
    // shadow falls behind it and to the right, clear of the box itself.
    const Vec3 box{-2, 3, -4};
    AddBox("Raised", box, {0.8f, 0.8f, 0.8f}, Color{0.9f, 0.9f, 0.9f, 1});
    const FrameImage image = Frame();
    const Vec3 towardLight = Vec3{-0.35f, 1.0f, -0.55f}.Normalized();
    const Vec3 shadow = box - towardLight * (box.y / towardLight.y);
    const Vec3 beside = shadow + Vec3{1.5f, 0, 0};
    const int dark = Brightness(AtWorld(image, shadow));
    const int lit = Brightness(AtWorld(image, beside));
    EXPECT_LT(dark, lit * 0.8) << "floor under the raised box " << dark << ", beside it " << lit;
}

TEST_F(GlRenderTest, MirroredBoxShowsTheSameFacesAsAnUnmirroredOne) {
    // A negative scale turns the winding on screen: culled the wrong way,
    // the mirrored box would show its inside (or nothing) instead.
    const Vec3 plain{-1.2f, 3, -4}, mirrored{1.2f, 3, -4};
    AddBox("Plain", plain, {0.8f, 0.8f, 0.8f}, Color{0.9f, 0.9f, 0.9f, 1});
    AddBox("Mirrored", mirrored, {0.8f, 0.8f, 0.8f}, Color{0.9f, 0.9f, 0.9f, 1})
        ->SetLocalScale({-1, 1, 1});
    const FrameImage image = Frame();
    for (Vec3 d : {Vec3{0, 0.3f, 0}, Vec3{0, 0, -0.3f}, Vec3{0, -0.3f, -0.3f}}) {
        const int a = Brightness(AtWorld(image, plain + d));
        const int b = Brightness(AtWorld(image, mirrored + d));
        EXPECT_NEAR(a, b, 24) << "at offset " << d.x << "," << d.y << "," << d.z;
        EXPECT_GT(b, 200) << "the mirrored box is missing at " << d.y << "," << d.z;
    }
}

TEST_F(GlRenderTest, UiIsDrawnOverTheWorld) {
    const FrameImage image = Frame();
    // The "Buy" button (yellow, x 170..370, y 100..180 on screen) lies over
    // the grey floor; the "Coins 125" text is white over the world too.
    auto yellow = [](Rgba c) { return c.r > 200 && c.g > 160 && c.b < 60; };
    EXPECT_GT(CountIn(image, 175, 105, 365, 175, yellow), 190 * 70 * 9 / 10);
    auto white = [](Rgba c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    EXPECT_GT(CountIn(image, 20, 900, 270, 950, white), 50);
}

TEST_F(GlRenderTest, UiRepaintedInPlaceShowsEachFramesColour) {
    // The same button painted over the same pixels, frame after frame: the
    // overlay's texture must follow each change of colour, and back again.
    auto* button = scene().FindObject("Buy")->GetComponent<Button>();
    auto count = [&](auto pick) { return CountIn(Frame(), 175, 105, 365, 175, pick); };
    auto yellow = [](Rgba c) { return c.r > 200 && c.g > 160 && c.b < 60; };
    auto blue = [](Rgba c) { return c.r < 60 && c.g < 60 && c.b > 200; };
    const int all = 190 * 70 * 9 / 10;
    EXPECT_GT(count(yellow), all);
    EXPECT_GT(count(yellow), all) << "an unchanged frame keeps the button";
    button->color = Color{0, 0, 1, 1};
    EXPECT_GT(count(blue), all);
    button->color = Color{1, 0.8f, 0, 1};
    EXPECT_GT(count(yellow), all);
}

TEST_F(GlRenderTest, ScreenDimsShadeWhatLiesBelowThemAndNotWhatIsPaintedOverThem) {
    // Screen points (origin bottom-left): the world on the left, the "Buy"
    // button, and the middle, where the card will be.
    const Px world{60, 700}, button{270, 140}, middle{270, 480};
    const FrameImage clear = Frame();
    SceneObject* canvas = scene().FindObject("Canvas");
    const Color dim{0.1f, 0.05f, 0.2f, 0.6f}, card{0, 0.8f, 0.9f, 1}, veil{0.9f, 0.9f, 0.2f, 0.3f};
    SceneObject* panel = AddPanel("Dim", canvas, dim);
    AddPanel("Card", panel, card, 400);
    const FrameImage dimmed = Frame();
    for (auto [at, what] : {std::pair{world, "world"}, {button, "button"}})
        ExpectNear(Over(dim, AtScreen(clear, at.x, at.y)), AtScreen(dimmed, at.x, at.y), what);
    ExpectNear(Over(card, {}), AtScreen(dimmed, middle.x, middle.y), "card over the dim");

    // A second dim over all of it (an ad over the panel) shades the card too.
    AddPanel("Veil", canvas, veil);
    const FrameImage veiled = Frame();
    ExpectNear(Over(veil, Over(dim, AtScreen(clear, world.x, world.y))),
               AtScreen(veiled, world.x, world.y), "world under both");
    ExpectNear(Over(veil, Over(card, {})), AtScreen(veiled, middle.x, middle.y), "card");
}

TEST_F(GlRenderTest, LabelStaysReadableOverWhatStandsJustInFrontOfItButNotBehindAWall) {
    ASSERT_GT(GoldAroundPrice(Frame()), 20);
    // A character-sized block half a metre nearer the camera than the label
    // covers its pixels; the label is pulled in front of it and still reads.
    const Vec3 price = PositionOf("Price");
    const Vec3 towardEye = (MainCamera()->transform()->position() - price).Normalized();
    SceneObject* block =
        AddBox("Passer", price + towardEye * 0.5f, {2, 2, 2}, Color{0.1f, 0.6f, 0.1f, 1});
    EXPECT_GT(GoldAroundPrice(Frame()), 20);
    // Far enough in front, the same block is a wall: the label is hidden.
    block->SetPosition(price + towardEye * (gl::LabelPass::kPull + 2.0f));
    EXPECT_EQ(GoldAroundPrice(Frame()), 0);
}

// The striped material: light and dark bands across the box's length,
// moved on by its texture offset (half a period swaps them); a plain box
// of the same colour shows none.
TEST_F(GlRenderTest, StripesFollowTheTextureOffset) {
    const Color grey{0.8f, 0.8f, 0.8f, 1};
    const Vec3 belt{-1.5f, 2, -4}, plain{1.5f, 2, -4};
    SceneObject* striped = AddBox("Belt", belt, {2, 0.2f, 2}, grey);
    striped->GetComponent<MeshRenderer>()->material = "Stripes";
    AddBox("Plain", plain, {2, 0.2f, 2}, grey);
    // On the top face, a quarter and three quarters of a 0.5 m period along z.
    const Vec3 light{0, 0.1f, 0.125f}, dark{0, 0.1f, 0.375f};
    auto contrast = [&](const FrameImage& image, Vec3 at) {
        return Brightness(AtWorld(image, at + light)) - Brightness(AtWorld(image, at + dark));
    };
    const FrameImage still = Frame();
    EXPECT_GT(contrast(still, belt), 60) << "bands at offset 0";
    EXPECT_NEAR(contrast(still, plain), 0, 12) << "no bands without the material";
    striped->GetComponent<MeshRenderer>()->textureOffset = {0, 0.5f};
    const FrameImage moved = Frame();
    EXPECT_LT(contrast(moved, belt), -60) << "half a period on: the bands swap";
}

TEST_F(GlRenderTest, ScreenshotIsTheGlFrameTopRowFirst) {
    const std::string png = std::string(::testing::TempDir()) + "/gl_shot.png";
    std::filesystem::remove(png);
    session.reset();
    DesktopOptions options;
    options.frames = 2;
    options.screenshot = png;
    Open(options);
    ASSERT_TRUE(session->usesGl());
    while (session->Step()) {
    }
    EXPECT_EQ(session->result(), 0);
    EXPECT_TRUE(std::filesystem::exists(png));
    // Rows run top to bottom: the Coins text is at the top, the button low.
    const FrameImage image = *session->Capture();
    auto yellow = [](Rgba c) { return c.r > 200 && c.g > 160 && c.b < 60; };
    EXPECT_TRUE(yellow(image.At(270, 960 - 140)));
    EXPECT_FALSE(yellow(image.At(270, 140)));
}

TEST_F(DesktopTest, SoftwareRendererCanBeForcedWhereGlWouldWork) {
    ScopedEnv offscreen{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv software{"SHOPFLOOR_RENDERER", "software"};
    Load("shop.json");
    Open();
    EXPECT_FALSE(session->usesGl());
    const FrameImage image = Frame();
    EXPECT_TRUE(Bluish(AtWorld(image, scene().FindObject("Player")->position())));
}

}  // namespace
}  // namespace sf::desktop_test
