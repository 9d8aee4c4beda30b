// Renderer components read from a scene file, shapes written by name.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RegisterUiTypes.h"

namespace sf {
namespace {

std::string RenderFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/platform/render/" + name;
}

// Each test gets an engine of its own, so a scene loaded by one is not seen by the next.
class RenderSceneFileTest : public ::testing::Test {
protected:
    // Types have to be registered before a scene is loaded, because a component name the registry
    // does not know makes the load fail.
    void SetUp() override { RegisterUiTypes(); }
    Engine engine;
};

TEST_F(RenderSceneFileTest, WorldSceneFieldsArrive) {
    // LoadNow returns the error text, and an empty string means success. The lookups below use
    // their results without a null check, so a failed load has to end the test here.
    ASSERT_EQ(engine.Scenes().LoadNow(RenderFixture("world.json")), "");
    Scene& s = engine.ActiveScene();
    auto* belt = s.FindObject("Belt")->GetComponent<MeshRenderer>();
    EXPECT_EQ(belt->shape, MeshShape::Cylinder);
    EXPECT_EQ(belt->size, (Vec3{2, 0.5f, 2}));
    EXPECT_EQ(belt->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(belt->material, "belt");
    EXPECT_EQ(belt->textureOffset, (Vec2{0, 0.25f}));
    EXPECT_EQ(s.FindObject("Floor")->GetComponent<SpriteRenderer>()->sprite, "tile");
    auto* line = s.FindObject("Path")->GetComponent<LineRenderer>();
    // Guards the index 1 used on the next line.
    ASSERT_EQ(line->positionCount(), 2u);
    EXPECT_EQ(line->WorldPoints()[1], (Vec3{1, 0, 5}));  // local points follow the object
    EXPECT_FALSE(line->HasMaterial());
    auto* fx = s.FindObject("Burst")->GetComponent<ParticleEffect>();
    EXPECT_TRUE(fx->isPlaying());  // playOnAwake
    EXPECT_EQ(fx->burstCount, 20);
    Camera* cam = Camera::main(engine.world());
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.5f);
    // The way back: the codec writes the shape as its name, not as a number, so written files stay
    // readable by the same field.
    EXPECT_EQ(FieldCodec<MeshShape>::Write(MeshShape::Sphere), "Sphere");
}

TEST_F(RenderSceneFileTest, UnknownShapeNamesTheChoices) {
    const std::string error = engine.Scenes().LoadNow(RenderFixture("bad_shape.json"));
    // The message has to name the component and field, list each accepted shape and quote the
    // value found, so that a scene author can mend the file from the message alone.
    EXPECT_NE(error.find("MeshRenderer.shape: expected one of \"Box\", \"Cylinder\", \"Sphere\", got \"Cone\""),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace sf
