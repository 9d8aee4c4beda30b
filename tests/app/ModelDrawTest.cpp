// The software picture of ModelRenderers: a model's triangles are drawn
// where its object stands, scaled, turned and tinted with it, lit, and a
// model that does not load draws nothing and breaks nothing.
#include <gtest/gtest.h>

#include "platform/render/ModelRenderer.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

bool Bright(Rgba c) { return c.r > 140 && c.g > 140 && c.b > 140; }
bool Floor(Rgba c) { return c.r < 70 && c.g < 70 && c.b < 70; }

class ModelDrawTest : public DesktopTest {
protected:
    void SetUp() override {
        Load("model.json");
        Open();
        image = Frame();
    }
    Vec3 At(const char* name) { return scene().FindObject(name)->position(); }

    FrameImage image;
};

TEST_F(ModelDrawTest, ModelsAreDrawnWhereTheirObjectsStandScaledAndTinted) {
    struct Case {
        const char* object;
        float half;    // half the crate's side, after its object's scale
        bool (*looks)(Rgba);
    };
    for (const Case& c : {Case{"Crate", 1.0f, Bright}, Case{"RedCrate", 0.5f, Reddish},
                          Case{"BlueCrate", 0.5f, Bluish}}) {
        const Vec3 base = At(c.object);
        // Its top and its front face, inside the crate's outline...
        for (Vec3 p : {base + Vec3{0, 2 * c.half, 0}, base + Vec3{0, c.half, -c.half}}) {
            const Rgba px = AtWorld(image, p);
            EXPECT_TRUE(c.looks(px)) << c.object << ": " << int(px.r) << "," << int(px.g) << "," << int(px.b);
        }
        // ...and the floor just beside it.
        const Vec3 beside = base + Vec3{2 * c.half + 0.3f, 0, 0};
        EXPECT_TRUE(Floor(AtWorld(image, beside))) << c.object << " spills past its outline";
    }
}

TEST_F(ModelDrawTest, TheTopIsLitMoreThanTheFrontFace) {
    const Vec3 base = At("Crate");
    const Rgba top = AtWorld(image, base + Vec3{0, 2, 0}), front = AtWorld(image, base + Vec3{0, 1, -1});
    EXPECT_GT(top.r, front.r + 10) << "the crate is drawn flat";
}

TEST_F(ModelDrawTest, AModelThatDoesNotLoadDrawsNothing) {
    const Rgba c = AtWorld(image, At("Broken") + Vec3{0, 0.5f, 0});
    EXPECT_TRUE(Floor(c)) << int(c.r);
    std::string error;
    EXPECT_EQ(scene().FindObject("Broken")->GetComponent<ModelRenderer>()->Resolve(&error), nullptr);
    EXPECT_NE(error.find("Damaged.gltf"), std::string::npos) << error;
}

}  // namespace
}  // namespace sf::desktop_test
