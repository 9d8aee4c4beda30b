// The framing measure (bench/framing) on a fixture whose answer is known:
// a camera looking straight down with a 90-degree square view sees a 20 m
// square of ground from 10 m up; the floor covers x -10..0, a (flat) wall
// x 0..5 and nothing lies beyond.
#include <gtest/gtest.h>

#include <filesystem>

#include "bench/framing/FramingMeasure.h"
#include "platform/engine/Engine.h"
#include "shell/Game.h"

namespace sf {
namespace {

struct Case {
    const char* what;
    Vec3 eye;
    float notShop;
};

TEST(FramingMeasure, ShareOfTheViewThatIsNotShopOnAKnownFixture) {
    GameOptions o;
    o.assets = std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "tests" / "fixtures";
    Game game(std::move(o));
    ASSERT_EQ(game.engine().Scenes().LoadNow((std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "tests" / "fixtures" /
                                              "game" / "framing_fixture.json")
                                                 .string()),
              "");
    game.engine().Tick();
    const auto solids = framing::CollectSolids(game.scene(), {"Walls"});
    ASSERT_EQ(solids.size(), 2u) << "the inactive crate is not drawn, so not measured";
    const framing::Lens lens{false, 90, 5, 1};
    const Quat down = Quat::Euler(90, 0, 0);
    const Case cases[] = {
        {"floor edge under the centre: the right half is wall and void", {0, 10, 0}, 0.5f},
        {"over the floor's middle, all floor", {-5, 0.2f, 0}, 0.0f},
        {"over the wall, all wall", {2.5f, 2.5f, 0}, 1.0f},
        {"a quarter of the view on the floor", {5, 10, 0}, 0.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(framing::NotShopShare(solids, c.eye, down, lens, {40, 40}), c.notShop, 1e-6f) << c.what;
    // Orthographic: a 4 m square view over the floor's edge.
    const framing::Lens ortho{true, 60, 2, 1};
    EXPECT_NEAR(framing::NotShopShare(solids, {-1, 10, 0}, down, ortho, {40, 40}), 0.25f, 1e-6f);
}

TEST(FramingMeasure, FirstHitDecidesThroughShapes) {
    // A sphere (shop) in front of a wall box (not shop), and a cylinder.
    const std::vector<framing::Solid> solids = {
        {MeshShape::Sphere, {0, 0, 5}, Quat::Identity(), {1, 1, 1}, true},
        {MeshShape::Box, {0, 0, 10}, Quat::Identity(), {5, 5, 0.5f}, false},
        {MeshShape::Cylinder, {3, 0, 7}, Quat::Euler(0, 0, 90), {0.5f, 2, 0.5f}, true},
    };
    EXPECT_TRUE(framing::FirstHitIsShop(solids, {0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(framing::FirstHitIsShop(solids, {0, 1.2f, 0}, {0, 0, 1})) << "past the sphere's top";
    EXPECT_TRUE(framing::FirstHitIsShop(solids, {4.5f, 0, 0}, {0, 0, 1})) << "the lying cylinder's end";
    EXPECT_FALSE(framing::FirstHitIsShop(solids, {0, 0, 0}, {0, 0, -1})) << "nothing behind";
}

}  // namespace
}  // namespace sf
