// World-to-screen projection for cameras placed and turned in the world.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

// Places a camera, projects a world point and compares the result with pixels and depth worked out
// by hand, one table row per case. Pixel x grows to the right and y upwards from the bottom left
// corner; depth runs along the view direction and is negative behind the camera. The later tests
// cover which camera a world reports as its main one, and that two engines alive together keep
// cameras and screen sizes apart.
struct ProjectCase {
    const char* name;
    Vec3 cameraAt;
    Vec3 cameraEuler;
    bool orthographic;
    float sizeOrFov;  // orthographic size, or vertical field of view
    Vec2 screen;
    Vec3 world;
    Vec3 expected;  // pixels x, y; depth
};
void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.name; }

class CameraProjectTest : public ::testing::TestWithParam<ProjectCase> {
protected:
    Engine engine;
};

TEST_P(CameraProjectTest, WorldToScreen) {
    const ProjectCase& c = GetParam();
    SceneObject* o = engine.ActiveScene().CreateObject("Camera");
    o->SetPosition(c.cameraAt);
    o->SetEulerAngles(c.cameraEuler);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    // One table number feeds both settings, and the projection mode set above decides which one
    // counts: 5 is half the view's height in units, 90 an angle in degrees.
    cam->orthographicSize = cam->fieldOfView = c.sizeOrFov;
    const Vec3 p = cam->WorldToScreen(c.world, c.screen);
    EXPECT_TRUE(Vec3::Approx(p, c.expected, 1e-2f))
        << "got " << p.x << ", " << p.y << ", " << p.z;
}

// Portrait 1080×1920, orthographic size 5: 10 units tall, 5.625 wide.
constexpr Vec2 kPortrait{1080, 1920};

INSTANTIATE_TEST_SUITE_P(
    Table, CameraProjectTest,
    ::testing::Values(
        ProjectCase{"CentreOfView", {0, 0, 0}, {0, 0, 0}, true, 5, kPortrait, {0, 0, 10}, {540, 960, 10}},
        ProjectCase{"TopEdge", {0, 0, 0}, {0, 0, 0}, true, 5, kPortrait, {0, 5, 3}, {540, 1920, 3}},
        ProjectCase{"BottomEdge", {0, 0, 0}, {0, 0, 0}, true, 5, kPortrait, {0, -5, 3}, {540, 0, 3}},
        ProjectCase{"RightEdgeByAspect", {0, 0, 0}, {0, 0, 0}, true, 5, kPortrait, {2.8125f, 0, 1}, {1080, 960, 1}},
        ProjectCase{"Quadrant", {0, 0, 0}, {0, 0, 0}, true, 5, kPortrait, {-1.40625f, 2.5f, 1}, {270, 1440, 1}},
        ProjectCase{"BehindHasNegativeDepth", {0, 0, 0}, {0, 0, 0}, true, 5, kPortrait, {0, 0, -2}, {540, 960, -2}},
        ProjectCase{"MovedCamera", {1, 2, -10}, {0, 0, 0}, true, 5, kPortrait, {1, 2, 0}, {540, 960, 10}},
        // Turned 90° about Y it looks along +X; world −Z is then to its right.
        ProjectCase{"TurnedCamera", {0, 0, 0}, {0, 90, 0}, true, 5, kPortrait, {10, 0, -1}, {732, 960, 10}},
        // Looking straight down, world +Z is screen up.
        ProjectCase{"TopDownCamera", {0, 20, 0}, {90, 0, 0}, true, 5, kPortrait, {0, 0, 2.5f}, {540, 1440, 20}},
        ProjectCase{"OrthographicSizeZooms", {0, 0, 0}, {0, 0, 0}, true, 10, kPortrait, {0, 5, 1}, {540, 1440, 1}},
        ProjectCase{"PerspectiveEdge", {0, 0, 0}, {0, 0, 0}, false, 90, {1000, 1000}, {0, 1, 1}, {500, 1000, 1}},
        ProjectCase{"PerspectiveShrinksWithDepth", {0, 0, 0}, {0, 0, 0}, false, 90, {1000, 1000}, {1, 0, 2},
                    {750, 500, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// An enabled, active camera with the tag wins; failing that, an untagged one is the fallback, and
// null means neither exists.
TEST(CameraMainTest, PrefersTheMainCameraTag) {
    Engine engine;
    const World& world = engine.world();
    Scene& s = engine.ActiveScene();
    EXPECT_EQ(Camera::main(world), nullptr);
    auto* other = s.CreateObject("Minimap")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), other);
    SceneObject* mainObject = s.CreateObject("Main");
    mainObject->SetTag("MainCamera");
    auto* main = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(world), other);
    // Re-enabled first, so that only the object's inactive state can hide it in the next check.
    main->SetEnabled(true);
    mainObject->SetActive(false);
    EXPECT_EQ(Camera::main(world), other);
    // The tagged camera's object is still inactive, so once this one is gone no candidate is left.
    Component::Destroy(other->gameObject());
    engine.Tick();
    EXPECT_EQ(Camera::main(world), nullptr);  // a destroyed camera is gone from the lookup
}

// Two games in one process: each finds its own camera and projects onto
// its own screen.
TEST(CameraMainTest, EachWorldHasItsOwnCamerasAndScreen) {
    Engine a;
    Engine b;
    a.world().screen.SetSize(1080, 1920);
    b.world().screen.SetSize(540, 960);
    SceneObject* mainInA = a.ActiveScene().CreateObject("Main");
    mainInA->SetTag("MainCamera");
    auto* camA = mainInA->AddComponent<Camera>();
    auto* camB = b.ActiveScene().CreateObject("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(a.world()), camA);
    EXPECT_EQ(Camera::main(b.world()), camB);
    // A point straight ahead lands mid-screen whatever the size or field of view, so the cameras'
    // defaults don't matter and only each world's screen shows: 1080 by 1920 gives 540, 960.
    const Vec3 ahead{0, 0, 10};
    EXPECT_TRUE(Vec3::Approx(camA->WorldToScreen(ahead), {540, 960, 10}, 1e-3f));
    EXPECT_TRUE(Vec3::Approx(camB->WorldToScreen(ahead), {270, 480, 10}, 1e-3f));
    // With its only camera off, a must report none rather than borrow the one in b.
    camA->SetEnabled(false);
    EXPECT_EQ(Camera::main(a.world()), nullptr);
    EXPECT_EQ(Camera::main(b.world()), camB);
}

}  // namespace
}  // namespace sf
