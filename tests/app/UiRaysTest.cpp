// A ray image is a wheel of spokes that turns with its object, so the
// splash's turning ray is seen to turn.
#include <gtest/gtest.h>

#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

class UiRays : public DesktopTest {
protected:
    void SetUp() override {
        ASSERT_EQ(engine.Scenes().LoadNow(DesktopFixture("rays.json")), "");
        Open();
        ray = scene().FindObject("Canvas/Ray");
        ASSERT_NE(ray, nullptr);
    }
    // Whether the spoke pointing right at 0 degrees covers the point just
    // inside its tip.
    bool SpokeAtRight(const FrameImage& image) {
        const Rgba c = image.At(image.width / 2 + image.width / 3, image.height / 2);
        return c.r + c.g + c.b > 300;  // the sprite's light colour, not the dark background
    }
    SceneObject* ray = nullptr;
};

TEST_F(UiRays, SpokesTurnWithTheObject) {
    EXPECT_TRUE(SpokeAtRight(Frame()));
    ray->SetLocalEulerAngles({0, 0, 15});  // half a gap between two spokes
    EXPECT_FALSE(SpokeAtRight(Frame()));
    ray->SetLocalEulerAngles({0, 0, 30});
    EXPECT_TRUE(SpokeAtRight(Frame()));
}

}  // namespace
}  // namespace sf::desktop_test
