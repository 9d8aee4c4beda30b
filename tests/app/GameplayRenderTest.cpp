// Gameplay cues in the picture, through both renderers (GL on Mesa's
// software rasterizer through the offscreen driver, and the software
// painter), with the game's own character model and buy point template:
// the carried stack sits on the player's hands, in front of the body, and
// turns with the player; the buy point's floor fill covers the paid share
// of the pad, growing from its near edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "player/PlayerManager.h"
#include "progression/BuyPoint.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

GameOptions RealAssets() {
    GameOptions o = app::test::TestGameOptions();
    o.assets = std::string(SHOPFLOOR_SOURCE_DIR) + "/assets";
    return o;
}

struct Renderer {
    const char* name;
    bool gl;
};

// A desktop test on the real assets, drawn by the renderer of the case.
class GameplayPicture : public DesktopTest {
  protected:
    GameplayPicture() : DesktopTest(RealAssets()) {}
    void OpenWith(const Renderer& r) {
        if (r.gl) driver.emplace("SDL_VIDEODRIVER", "offscreen");
        Open();
        ASSERT_EQ(session->usesGl(), r.gl) << "wrong renderer for the case";
    }
    // Greenish pixels in the whole frame.
    static int GreenPixels(const FrameImage& image) {
        return CountIn(image, 0, 0, static_cast<float>(image.width),
                       static_cast<float>(image.height), Greenish);
    }
    Vec3 ScreenOf(Vec3 world) { return MainCamera()->WorldToScreen(world, {540, 960}); }

    std::optional<ScopedEnv> driver;
};

// ---- the carried stack ----

struct StackCase {
    const char* name;
    Renderer renderer;
    float yaw;  // the player's turn; 180 faces the camera
};
void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.name;
}

class CarriedStackPicture : public GameplayPicture,
                            public ::testing::WithParamInterface<StackCase> {
  protected:
    // Local to the player, as the character model and the stack marker are.
    static constexpr Vec3 kLeftHand{0.45f, 1.02f, 0.47f}, kRightHand{-0.45f, 1.02f, 0.47f};
    static constexpr Vec3 kMarker{0, 1.05f, 0.85f};
    static constexpr float kStep = 0.4f;  // each item's itemCollectPlayerYVal in carry.json

    void SetUp() override {
        Load("carry.json");
        player = scene().FindObject("Player");
        player->SetEulerAngles({0, GetParam().yaw, 0});
        OpenWith(GetParam().renderer);
    }
    Vec3 OnPlayer(Vec3 local) { return player->position() + player->rotation() * local; }
    Rgba PixelAt(const FrameImage& image, Vec3 local) { return AtWorld(image, OnPlayer(local)); }

    SceneObject* player = nullptr;
};

TEST_P(CarriedStackPicture, StackSitsOnTheHandsInFrontOfTheBodyAndTurnsWithThePlayer) {
    // The three items touch the player in the first physics step and land
    // on the stack 0.3 s later.
    engine.RunFor(1.0);
    const PlayerManager* stack = player->GetComponent<PlayerManager>();
    ASSERT_EQ(stack->collectedItem.size(), 3u);
    const FrameImage image = Frame();

    // Each item where the stack puts it: above the marker, in the player's
    // own frame. Facing the camera, the body stands behind the stack: the
    // item's colour, not the body's, must show there.
    for (int k = 0; k < 3; ++k) {
        const Rgba c = PixelAt(image, kMarker + Vec3{0, kStep * static_cast<float>(k), 0});
        EXPECT_TRUE(Greenish(c)) << "item " << k << " is not where the stack puts it: " << int(c.r)
                                 << "," << int(c.g) << "," << int(c.b);
    }

    // Above the hands on screen, over the span from the hands to the stack's
    // column (the hands themselves when the player faces the camera).
    const Vec3 left = ScreenOf(OnPlayer(kLeftHand)), right = ScreenOf(OnPlayer(kRightHand));
    const Vec3 column = ScreenOf(OnPlayer(kMarker));
    const float handsTop = std::max(left.y, right.y);
    const float x0 = std::min({left.x, right.x, column.x}) - 30;
    const float x1 = std::max({left.x, right.x, column.x}) + 30;
    EXPECT_GT(CountIn(image, x0, handsTop + 2, x1, handsTop + 150, Greenish), 1500)
        << "no stack above the hands";

    // Not behind the player, not beside it.
    for (Vec3 elsewhere : {Vec3{0, 1.45f, -0.85f}, Vec3{1.3f, 1.45f, 0}, Vec3{-1.3f, 1.45f, 0}}) {
        const Rgba c = PixelAt(image, elsewhere);
        EXPECT_FALSE(Greenish(c)) << "stack colour at " << elsewhere.x << "," << elsewhere.y << ","
                                  << elsewhere.z << " of the player";
    }
}

constexpr Renderer kGl{"Gl", true}, kSoftware{"Software", false};

INSTANTIATE_TEST_SUITE_P(Table, CarriedStackPicture,
                         ::testing::Values(StackCase{"GlFacingTheCamera", kGl, 180},
                                           StackCase{"GlFacingRight", kGl, 90},
                                           StackCase{"SoftwareFacingTheCamera", kSoftware, 180},
                                           StackCase{"SoftwareFacingRight", kSoftware, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the buy point's fill ----

class BuyPointFillPicture : public GameplayPicture, public ::testing::WithParamInterface<Renderer> {
  protected:
    void SetUp() override {
        Load("buypoint_fill.json");
        point = scene().FindObject("BuyPoint")->GetComponent<BuyPoint>();
        OpenWith(GetParam());
    }
    // The frame drawn after `paid` of the price was paid.
    FrameImage Paid(int paid) {
        point->purchaseAmount = point->price() - paid;
        return Frame();
    }
    // On the fill's top face, `along` (0 near edge .. 1 far edge) of the pad's inner square.
    Vec3 OnFill(float along) {
        return point->transform()->position() + Vec3{0, 0.08f, -0.8f + 1.6f * along};
    }

    BuyPoint* point = nullptr;
};

TEST_P(BuyPointFillPicture, FillCoversThePaidShareFromTheNearEdge) {
    ASSERT_EQ(point->price(), 100);
    // An orthographic camera keeps areas in proportion, near or far.
    ASSERT_TRUE(MainCamera()->orthographic);
    EXPECT_EQ(GreenPixels(Paid(0)), 0) << "nothing paid, yet a fill is drawn";
    const int full = GreenPixels(Paid(100));
    ASSERT_GT(full, 20000) << "the whole fill is hardly drawn";
    int previous = 0;
    for (int paid : {10, 25, 50, 75, 90}) {
        const FrameImage image = Paid(paid);
        const int pixels = GreenPixels(image);
        const float share = static_cast<float>(paid) / 100;
        EXPECT_NEAR(static_cast<float>(pixels) / static_cast<float>(full), share, 0.03f)
            << paid << " paid";
        EXPECT_GT(pixels, previous) << paid << " paid";
        previous = pixels;
        // The paid part lies at the near edge, the rest beyond it.
        EXPECT_TRUE(Greenish(AtWorld(image, OnFill(share * 0.5f))))
            << paid << " paid: near part not filled";
        EXPECT_FALSE(Greenish(AtWorld(image, OnFill(share + (1 - share) * 0.5f))))
            << paid << " paid: far part filled";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BuyPointFillPicture, ::testing::Values(kGl, kSoftware),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf::desktop_test
