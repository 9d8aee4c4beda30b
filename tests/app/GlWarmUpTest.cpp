// The GL warm-up: when a scene opens (at the start or loaded mid-session),
// an unshown frame builds every model's meshes and the labels hidden then,
// so a thing first shown later (an unlocked counter, its sign) costs the
// frame it appears in no mesh and no label texture.
#include <gtest/gtest.h>

#include "platform/render/ModelRenderer.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

bool Bright(Rgba c) {
    return c.r > 140 && c.g > 140 && c.b > 140;
}

class GlWarmUpTest : public DesktopTest {
  protected:
    gl::GlRenderer::Builds Builds() { return session->gl()->builds(); }

    ScopedEnv offscreen{"SDL_VIDEODRIVER", "offscreen"};
};

TEST_F(GlWarmUpTest, ThingsShownLaterInASceneWereBuiltWhenItOpened) {
    struct Case {
        const char* name;
        bool loadedMidSession;
    };
    for (const Case& c : {Case{"opened with the session", false}, Case{"loaded later", true}}) {
        SCOPED_TRACE(c.name);
        session.reset();
        Load(c.loadedMidSession ? "shop.json" : "warmup.json");
        Open();
        ASSERT_NE(session->gl(), nullptr) << "no GL context through the offscreen driver";
        if (c.loadedMidSession) {
            Frame();
            engine.Scenes().LoadScene(DesktopFixture("warmup.json"));
        }
        Frame();
        auto* crate = scene().FindObjectOfType<ModelRenderer>(true);
        SceneObject* unlock = crate ? crate->gameObject() : nullptr;
        ASSERT_NE(unlock, nullptr) << "the scene to warm up is not the one drawn";
        const gl::GlRenderer::Builds before = Builds();
        EXPECT_GT(before.meshes, 0u);
        unlock->SetActive(true);
        const FrameImage image = Frame();
        EXPECT_EQ(Builds(), before) << "the frame that first shows the crate built something";
        // It is drawn all the same: the crate's top where it stands.
        EXPECT_TRUE(Bright(AtWorld(image, unlock->position() + Vec3{0, 2, 0})));
    }
}

}  // namespace
}  // namespace sf::desktop_test
