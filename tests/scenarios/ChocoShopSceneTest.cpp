// The second shop's scene run through the whole engine (every platform
// system, every game type, an in-memory store) with the player steered by
// feeding the pointer to the floating stick, as a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "production/Item.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "progression/CheckUnlockStatus.h"
#include "shell/Game.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

using scenes::AssetsDir;
namespace fs = std::filesystem;

// Plays the opening of a new game in this shop through the real engine and checks wallet, saved
// cash and unlocks along the way. The fixture supplies the scene and a lookup for the cash stack,
// while the walking, waiting and launching come from the shared base. The test must launch before
// it looks anything up, then it repeats sales rounds until the wallet covers the first buy point,
// and only then buys it. The scene name doubles as the key under which the stack's notes are
// saved.
const char* kScene = "ChocoShop";
constexpr int kCompletionReward = 850;

class ChocoShopScene : public scenes::ShopSceneTest {
  protected:
    ChocoShopScene() : ShopSceneTest(kScene, 11) {}

    // Looks the stack up afresh on each call, so the waiting lambdas read its current notes.
    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }
};

// ---- the files ----

// ---- the core loop, played ----

// No tutorial: customers come at once. Machine → stack → shelf → customer →
// desk → this shop's cash stack → wallet → the first buy point.
TEST_F(ChocoShopScene, FirstSalesPayForTheFirstBuyPoint) {
    Launch();
    BuyPoint& first = *Chain().front();
    EXPECT_EQ(Wallet(), 0) << "a new game";
    // Both paths are kept as strings because the first pad is expected to be gone after the
    // purchase, when it is looked up again by path.
    const std::string firstPath = "BuyPoints/" + first.gameObject()->name();
    const std::string secondPath = "BuyPoints/" + Chain()[1]->gameObject()->name();
    // One round carries five truffles from machine to shelf to sale, and rounds repeat while the
    // wallet is short of the price. The time limit is tested only at the start of a round, and a
    // failed ASSERT leaves the test, so a stalled shop cannot loop forever.
    while (Wallet() < first.purchaseAmount) {
        ASSERT_LT(Now(), 400) << "wallet " << Wallet();
        ASSERT_TRUE(WalkTo("Production/TruffleMachine/Slot1", 0.6f));
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 15));
        for (const Ref<Item>& item : Stack().collectedItem) EXPECT_EQ(item->itemName, "Truffle");
        ASSERT_TRUE(WalkInto("Shelves/TruffleShelf"));
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 3));
        ASSERT_TRUE(WalkTo("Checkout/CashierSpot"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.size() >= 6; }, 90))
            << "notes on the stack: " << CashStack1().money.size();
        // No frame runs between the wait and this check, so the saved count is compared with the
        // same notes the wait saw.
        EXPECT_EQ(PrefKeys(world()).GetStoredMoney(kScene, 1),
                  static_cast<int>(CashStack1().money.size()));
        ASSERT_TRUE(WalkInto("Checkout/CashStack1"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.empty(); }, 2));
        Stand(1);
        EXPECT_EQ(PrefKeys(world()).GetStoredMoney(kScene, 1), 0);
    }

    // Key, machine, wallet and price are read before stepping on the pad, since the pad is not
    // expected to outlive its purchase.
    const std::string key = BuyPointKeys::Unlocked(first.prefName, first.srNo);
    SceneObject* machine = first.objectToUnlock.Get();
    const int wallet = Wallet();
    const int price = first.purchaseAmount;
    ASSERT_TRUE(WalkInto(firstPath));
    ASSERT_TRUE(StandUntil([&] { return store->HasKey(key); }, 10));
    // The key may be stored before the rest of the unlock shows, so one more frame runs before the
    // checks.
    engine().Tick();
    EXPECT_EQ(Wallet(), wallet - price);
    EXPECT_TRUE(machine->activeInHierarchy());
    EXPECT_EQ(Find(firstPath), nullptr);
    ASSERT_NE(Find(secondPath), nullptr);
    EXPECT_TRUE(Find(secondPath)->activeInHierarchy());
    Stand(1);
    // Each matching item adds 1 and any other adds 0, so three cookies across the machine's slots
    // give 3.
    int made = 0;
    for (SceneObject* slot : machine->children())
        for (SceneObject* o : slot->children())
            if (Item* item = o->GetComponent<Item>()) made += item->itemName == "ChocoCookie";
    EXPECT_EQ(made, 3);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// ---- completion ----

}  // namespace
}  // namespace sf
