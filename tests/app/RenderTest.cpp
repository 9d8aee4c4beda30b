// The desktop picture of a scene, checked where it matters: things are
// drawn where the camera projects them, in their colours and shapes,
// nearer things cover farther ones, and UI lands in its rectangles with its
// text. No golden images: each check names the fault it catches.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "app/desktop/TextRenderer.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

class RenderTest : public DesktopTest {
protected:
    void SetUp() override {
        Load("shop.json");
        Open();
        image = Frame();
    }
    Vec3 PositionOf(const char* name) { return scene().FindObject(name)->position(); }

    FrameImage image;
};

TEST_F(RenderTest, FrameFillsTheWindow) {
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    EXPECT_EQ(world().screen.width, 540);
    EXPECT_EQ(world().screen.height, 960);
    EXPECT_STREQ(SDL_GetWindowTitle(session->window()->window()), "Shopfloor \xe2\x80\x94 DesktopShop");
}

TEST_F(RenderTest, PlayerIsDrawnInItsColourWhereTheCameraProjectsIt) {
    const Rgba c = AtWorld(image, PositionOf("Player"));
    EXPECT_TRUE(Bluish(c)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    // Beside the player is the floor, not more player.
    EXPECT_FALSE(Bluish(AtWorld(image, PositionOf("Player") + Vec3{1.2f, -1, 0})));
}

TEST_F(RenderTest, NearerBoxHidesTheBoxBehindIt) {
    // HiddenCrate comes later in the file than FrontCrate: drawn in file
    // order it would show; drawn back to front it is covered everywhere.
    const Vec3 hidden = PositionOf("HiddenCrate");
    for (float dx : {-0.35f, 0.0f, 0.35f})
        for (float dy : {-0.35f, 0.0f, 0.35f})
            for (float dz : {-0.35f, 0.0f, 0.35f}) {
                const Rgba c = AtWorld(image, hidden + Vec3{dx, dy, dz});
                EXPECT_FALSE(Greenish(c)) << "hidden crate shows at offset " << dx << "," << dy << "," << dz;
                EXPECT_TRUE(Reddish(c)) << "the front crate should be there";
            }
}

TEST_F(RenderTest, FloorIsDrawnUnderWhatStandsOnIt) {
    // The floor's centre is nearer the camera than the shelf at the back:
    // ordered by centres alone the floor would paint over it.
    EXPECT_TRUE(Purplish(AtWorld(image, PositionOf("BackShelf"))));
}

TEST_F(RenderTest, LitFacesOfOneBoxGetDifferentShades) {
    // Top and front faces of the front crate: flat shading, not one flat colour.
    const Vec3 crate = PositionOf("FrontCrate");
    const Rgba top = AtWorld(image, crate + Vec3{0, 1.5f, 0});
    const Rgba front = AtWorld(image, crate + Vec3{0, 0, -0.5f});
    EXPECT_TRUE(Reddish(top) && Reddish(front));
    EXPECT_NE(top, front);
}

// The striped material in the software picture too: light and dark bands
// along the box, swapped by half a period of texture offset.
TEST_F(RenderTest, StripesFollowTheTextureOffset) {
    SceneObject* belt = scene().CreateObject("Belt");
    belt->SetPosition({-1.5f, 2, -4});
    auto* mesh = belt->AddComponent<MeshRenderer>();
    mesh->size = {2, 0.2f, 2};
    mesh->color = Color{0.8f, 0.8f, 0.8f, 1};
    mesh->material = "Stripes";
    auto brightness = [](Rgba c) { return c.r + c.g + c.b; };
    // On the top face, a quarter and three quarters of a 0.5 m period along z.
    const Vec3 light = belt->position() + Vec3{0, 0.1f, 0.125f},
               dark = belt->position() + Vec3{0, 0.1f, 0.375f};
    const FrameImage still = Frame();
    EXPECT_GT(brightness(AtWorld(still, light)) - brightness(AtWorld(still, dark)), 60);
    mesh->textureOffset = {0, 0.5f};
    const FrameImage moved = Frame();
    EXPECT_LT(brightness(AtWorld(moved, light)) - brightness(AtWorld(moved, dark)), -60);
}

TEST_F(RenderTest, ButtonFillsItsRectangleAndNothingOutside) {
    // "Buy": 400×160 UI units at the bottom centre, 200 up; half scale on
    // 540×960: x 170..370, y 100..180 in screen pixels (origin bottom-left).
    const Rgba yellow{255, 204, 0, 255};
    for (auto [x, y] : {std::pair{178.f, 108.f}, {362.f, 108.f}, {178.f, 172.f}, {362.f, 172.f}, {190.f, 140.f}})
        EXPECT_EQ(AtScreen(image, x, y), yellow) << x << "," << y;
    for (auto [x, y] : {std::pair{166.f, 140.f}, {374.f, 140.f}, {270.f, 96.f}, {200.f, 184.f}})
        EXPECT_NE(AtScreen(image, x, y), yellow) << x << "," << y;
}

TEST_F(RenderTest, SliderFillsInProportionToItsValue) {
    // "Progress": 200×20 px at the top right (x 320..520, y 920..940), value 2 of 0..8.
    const Rgba fill{77, 209, 102, 255};
    EXPECT_EQ(AtScreen(image, 322, 930), fill);
    EXPECT_EQ(AtScreen(image, 368, 930), fill);
    EXPECT_NE(AtScreen(image, 372, 930), fill);
    EXPECT_NE(AtScreen(image, 515, 930), fill);
}

TEST_F(RenderTest, TextIsDrawnInsideItsRectangle) {
    auto white = [](Rgba c) { return c.r > 235 && c.g > 235 && c.b > 235; };
    auto black = [](Rgba c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    // "Coins 125": top left, x 20..270, y 900..940.
    EXPECT_GT(CountIn(image, 20, 900, 270, 940, white), 100);
    EXPECT_EQ(CountIn(image, 280, 880, 540, 960, white), 0) << "text spilled right of its rectangle";
    // "BUY" in black inside the yellow button.
    EXPECT_GT(CountIn(image, 174, 104, 366, 176, black), 40);
}

TEST_F(RenderTest, WorldLabelIsDrawnAboveItsAnchor) {
    // "250" in gold, bottom-aligned 1.6 above the player's centre.
    auto gold = [](Rgba c) { return c.r > 200 && c.g > 160 && c.b < 80; };
    const Vec3 s = MainCamera()->WorldToScreen(PositionOf("Price"), {540, 960});
    EXPECT_GT(CountIn(image, s.x - 40, s.y, s.x + 40, s.y + 40, gold), 20);
    EXPECT_EQ(CountIn(image, s.x - 40, s.y - 30, s.x + 40, s.y - 2, gold), 0);
}

TEST_F(RenderTest, ZoomChangesTheSizeOnScreen) {
    // The player's silhouette across its centre row, before and after a zoom.
    auto width = [&](const FrameImage& img) {
        const Vec3 s = MainCamera()->WorldToScreen(PositionOf("Player"), {540, 960});
        return CountIn(img, 0, s.y, 540, s.y + 1, Bluish);
    };
    const int before = width(image);
    MainCamera()->orthographicSize = 3;
    const int after = width(Frame());
    EXPECT_NEAR(after, 2 * before, 3);
}

TEST_F(RenderTest, ResizedWindowDrawsAtItsNewSizeAndScreenFollows) {
    SDL_SetWindowSize(session->window()->window(), 360, 640);
    const FrameImage resized = Frame();
    EXPECT_EQ(resized.width, 360);
    EXPECT_EQ(resized.height, 640);
    EXPECT_EQ(world().screen.width, 360);
    EXPECT_EQ(world().screen.height, 640);
    // The button scales with its canvas: now x 113..247, y 67..120.
    EXPECT_EQ(AtScreen(resized, 130, 93), (Rgba{255, 204, 0, 255}));
    EXPECT_TRUE(Bluish(AtWorld(resized, PositionOf("Player"))));
}

TEST_F(RenderTest, F11TogglesFullScreen) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
    const FrameImage full = Frame();
    EXPECT_NE(SDL_GetWindowFlags(session->window()->window()) & SDL_WINDOW_FULLSCREEN, 0u);
    int w = 0, h = 0;
    SDL_GetWindowSize(session->window()->window(), &w, &h);
    EXPECT_EQ(full.width, w);
    EXPECT_EQ(world().screen.width, w);
    SDL_PushEvent(&e);
    Frame();
    EXPECT_EQ(SDL_GetWindowFlags(session->window()->window()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(RenderTest, F3ShowsTheDebugReadout) {
    const Rgba before = image.At(200, 4);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F3;
    SDL_PushEvent(&e);
    const FrameImage shown = Frame();
    EXPECT_TRUE(session->debug().visible());
    const Rgba after = shown.At(200, 4);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b) << "the read-out's panel darkens the corner";
}

TEST_F(DesktopTest, MissingFontMeansNoTextButTheRestIsDrawn) {
    Load("shop.json");
    Open({}, "/nonexistent/font.ttf");
    const FrameImage image = Frame();
    auto black = [](Rgba c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    EXPECT_EQ(CountIn(image, 174, 104, 366, 176, black), 0);
    EXPECT_EQ(AtScreen(image, 190, 140), (Rgba{255, 204, 0, 255}));
}

// ---- shapes: products are told apart by shape ----

struct ShapeCase {
    const char* name;
    MeshShape shape;
    Vec3 cameraEuler;   // looking straight down, or from the side
    bool cornerFilled;  // the corner of the shape's bounding square on screen
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }


class ShapeTest : public DesktopTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, SilhouetteMatchesTheShape) {
    const ShapeCase& c = GetParam();
    SceneObject* cam = scene().CreateObject("Camera");
    cam->SetEulerAngles(c.cameraEuler);
    cam->SetPosition(cam->rotation() * Vec3{0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 2;
    SceneObject* thing = scene().CreateObject("Thing");
    auto* mesh = thing->AddComponent<MeshRenderer>();
    mesh->shape = c.shape;
    mesh->size = {2, 2, 2};
    mesh->color = {1, 0, 0, 1};
    Open();
    const FrameImage image = Frame();
    const Vec3 right = cam->right(), up = cam->up();
    EXPECT_TRUE(Reddish(AtWorld(image, Vec3::Zero())));
    const Vec3 corner = (right + up) * 0.9f;
    EXPECT_EQ(Reddish(AtWorld(image, corner)), c.cornerFilled);
    EXPECT_TRUE(Reddish(AtWorld(image, right * 0.9f))) << "edge midpoints belong to every shape";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapeTest,
    ::testing::Values(ShapeCase{"BoxFromAbove", MeshShape::Box, {90, 0, 0}, true},
                      ShapeCase{"CylinderFromAbove", MeshShape::Cylinder, {90, 0, 0}, false},
                      ShapeCase{"SphereFromAbove", MeshShape::Sphere, {90, 0, 0}, false},
                      ShapeCase{"BoxFromTheSide", MeshShape::Box, {0, 0, 0}, true},
                      ShapeCase{"CylinderFromTheSide", MeshShape::Cylinder, {0, 0, 0}, true},
                      ShapeCase{"SphereFromTheSide", MeshShape::Sphere, {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
// A game text ending its lines with "\r\n" breaks once per line, as one
// written with "\n" does.
TEST(TextLines, EveryLineBreakIsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"CONGRATULATIONS!\r\nYOU GOT 100 CASH.", "CONGRATULATIONS!\nYOU GOT 100 CASH."},
        {"A\rB", "A\nB"},
        {"A\n\nB", "A\n\nB"},
        {"A\r\n\r\nB\r", "A\n\nB\n"},
        {"no break", "no break"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(OneBreakPerLine(text), lines) << text;
}

}  // namespace sf::desktop_test
