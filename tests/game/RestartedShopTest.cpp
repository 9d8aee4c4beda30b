// A shop opened again on a store with saved unlocks: the start wave counts
// the shelves the restore brought back, whatever the order of objects in
// the scene, and the camera opens on the player, then shows the next buy
// point and comes back to the player.
//
// restart_shop.json: the player at (0, 0, -6); the camera placed over the
// shop's middle (framed on the origin, as the candy shop places it); the
// spawner; shelf A active, B and C hidden; the chain PointB (shelf B) →
// PointC (shelf C) → PointDesk; then their restorers.
// restart_shop_restorers_first.json: the same shop with the restorers
// before the spawner and the camera last.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "platform/scene/SceneObject.h"
#include "progression/BuyPointKeys.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

constexpr const char* kSpawnerFirst = "restart_shop.json";
constexpr const char* kRestorersFirst = "restart_shop_restorers_first.json";
constexpr double kFrame = 1.0 / 60.0;

class RestartedShop : public GameTest {
protected:
    RestartedShop() : GameTest(7, FixtureAssets() / "game" / "buypoint_assets") {}

    // What an earlier game saved: the first `n` unlocks of the chain.
    void SaveUnlocks(int n) {
        const char* prefNames[] = {"ShelfB", "ShelfC", "Desk"};
        for (int i = 0; i < n; ++i) BuyPointKeys::SaveUnlocked(store(), prefNames[i], i + 1);
    }
    // Loads the shop and runs its first frame (every Start, the restore).
    void Open(const char* fixture) {
        ASSERT_EQ(Load(fixture), "");
        engine().Tick();
    }
    int Customers() { return static_cast<int>(scene().FindObjectsOfType<Customer>().size()); }
    Vec3 CameraPos() { return scene().FindObject("Main Camera")->position(); }
    bool Showing() { return shared().CameraFollow.showTargetPoint; }
};

// ---- the start wave ----

struct WaveCase {
    const char* name;
    const char* fixture;
    int savedUnlocks;
    int customers;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class RestartedShopWave : public RestartedShop, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(RestartedShopWave, FourCustomersPerShelfTheRestoreBroughtBack) {
    SaveUnlocks(GetParam().savedUnlocks);
    Open(GetParam().fixture);
    const int n = GetParam().customers;
    const double last = CustomerSpawner::WaveDelay(n - 1);
    engine().RunFor(last - 0.1);
    EXPECT_EQ(Customers(), n - 1) << "on the wave's schedule";
    engine().RunFor(0.2);
    EXPECT_EQ(Customers(), n);
    engine().RunFor(5);
    EXPECT_EQ(Customers(), n) << "nothing beyond the wave";
}

INSTANTIATE_TEST_SUITE_P(
    SavedUnlocks, RestartedShopWave,
    ::testing::Values(WaveCase{"SpawnerFirstNothingSaved", kSpawnerFirst, 0, 4},
                      WaveCase{"SpawnerFirstOneShelfRestored", kSpawnerFirst, 1, 8},
                      WaveCase{"SpawnerFirstTwoShelvesRestored", kSpawnerFirst, 2, 12},
                      WaveCase{"SpawnerFirstWholeChainRestored", kSpawnerFirst, 3, 12},
                      WaveCase{"RestorersFirstNothingSaved", kRestorersFirst, 0, 4},
                      WaveCase{"RestorersFirstTwoShelvesRestored", kRestorersFirst, 2, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the camera ----

class RestartedShopCamera : public RestartedShop, public ::testing::WithParamInterface<const char*> {
protected:
    void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
    // Runs frames while `showing` differs from Showing(); returns the seconds.
    double RunWhileShowingIs(bool showing) {
        int frames = 0;
        while (Showing() == showing && frames < 600) {
            engine().Tick();
            ++frames;
        }
        return frames * kFrame;
    }
};

TEST_P(RestartedShopCamera, OpensOnThePlayerThenShowsTheNextBuyPointAndComesBack) {
    SaveUnlocks(2);
    Open(GetParam());
    const Vec3 framed{0, 10, -16};  // 10 behind and 10 above the player
    ExpectNear(CameraPos(), framed);
    ASSERT_FALSE(Showing());

    // The buy point the restore revealed calls the camera half a second later.
    EXPECT_NEAR(RunWhileShowingIs(false), 0.5, 2 * kFrame);
    engine().RunFor(1.1);
    ExpectNear(CameraPos(), scene().FindObject("PointDesk")->position());
    const double rest = RunWhileShowingIs(true);
    EXPECT_NEAR(1.1 + rest, 3.0, 4 * kFrame);
    ExpectNear(CameraPos(), framed);  // back on the player, as after a live unlock
    engine().RunFor(1);
    ExpectNear(CameraPos(), framed);
}

INSTANTIATE_TEST_SUITE_P(SceneOrders, RestartedShopCamera, ::testing::Values(kSpawnerFirst, kRestorersFirst),
                         [](const auto& info) {
                             return std::string(info.param == kSpawnerFirst ? "CameraFirst" : "CameraLast");
                         });

}  // namespace
}  // namespace sf
