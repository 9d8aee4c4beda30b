// The game's shared state (event slots and run-long values): a scene load
// keeps it, values and subscribers alike, as the game relies on; the
// enable/disable discipline keeps components of an earlier scene from
// hearing later raises; and every game has a fresh state of its own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "shell/Game.h"
#include "state/SharedState.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class EventSlotsTest : public GameTest {
protected:
    ~EventSlotsTest() override { shared().StoreChangeHandler.a_OnStoreLocked.Unsubscribe(this); }
};

// Subscribes while enabled, as every subscriber of the game does.
class QueueListener : public Component {
public:
    int heard = 0;
    void OnEnable() override {
        Shared(*this).SittingQueHandler.a_OnUpdateQue.Subscribe(this, [this] { ++heard; });
    }
    void OnDisable() override { Shared(*this).SittingQueHandler.a_OnUpdateQue.Unsubscribe(this); }
};

TEST_F(EventSlotsTest, ComponentDisabledBeforeTheSceneWentAwayHearsNoLaterRaise) {
    auto& slot = shared().SittingQueHandler.a_OnUpdateQue;
    auto* listener = scene().CreateObject("Listener")->AddComponent<QueueListener>();
    slot.Raise();
    EXPECT_EQ(listener->heard, 1);
    listener->SetEnabled(false);
    ASSERT_EQ(Load("named_choco.json"), "");
    slot.Raise();
    EXPECT_TRUE(slot.Empty());
}

TEST_F(EventSlotsTest, ASceneLoadKeepsTheSharedValuesAndSubscribers) {
    SharedState& state = shared();
    state.EnumHandler._shopType = ShopType::DonutShop;
    state.EnumHandler._playerState = PlayerState::Skateboard;
    state.EnumHandler._pickupType = PickupType::Skateboard;
    state.CustomHelper.billingDeskCounter = 3;
    state.CustomHelper.isSittingAreaAvailable = true;
    state.CameraFollow.showTargetPoint = true;
    const WaitForSeconds* wait = &state.CustomHelper.GetWait(0.5f);
    std::vector<std::pair<std::string, std::string>> locked;
    state.StoreChangeHandler.a_OnStoreLocked.Subscribe(
        this, [&](const std::string& title, const std::string& text) { locked.emplace_back(title, text); });

    ASSERT_EQ(Load("named_choco.json"), "");
    engine().Tick();
    ASSERT_EQ(Load("wallet.json"), "");
    engine().Tick();

    EXPECT_EQ(state.EnumHandler._shopType, ShopType::DonutShop);
    EXPECT_EQ(state.EnumHandler._playerState, PlayerState::Skateboard);
    EXPECT_EQ(state.EnumHandler._pickupType, PickupType::Skateboard);
    EXPECT_EQ(state.CustomHelper.billingDeskCounter, 3);
    EXPECT_TRUE(state.CustomHelper.isSittingAreaAvailable);
    EXPECT_TRUE(state.CameraFollow.showTargetPoint);
    EXPECT_EQ(&state.CustomHelper.GetWait(0.5f), wait) << "a cached wait stays the same object";
    state.StoreChangeHandler.a_OnStoreLocked.Raise("Locked", "Unlock the shop first");
    ASSERT_EQ(locked.size(), 1u) << "the subscriber made before the loads still hears";
    EXPECT_EQ(locked[0], (std::pair<std::string, std::string>{"Locked", "Unlock the shop first"}));
}

// Two games side by side: nothing set or subscribed in one reaches the other.
TEST_F(EventSlotsTest, EachGameStartsWithAFreshSharedStateOfItsOwn) {
    shared().EnumHandler._shopType = ShopType::ChocoShop;
    shared().CustomHelper.billingDeskCounter = 2;
    shared().CameraFollow.showTargetPoint = true;
    auto* here = scene().CreateObject("Listener")->AddComponent<QueueListener>();

    GameOptions options;
    options.assets = FixtureAssets();
    Game other(std::move(options));
    SharedState& fresh = other.shared();
    EXPECT_EQ(fresh.EnumHandler._shopType, ShopType::CandyShop);
    EXPECT_EQ(fresh.EnumHandler._playerState, PlayerState::Idle);
    EXPECT_EQ(fresh.CustomHelper.billingDeskCounter, 0);
    EXPECT_FALSE(fresh.CameraFollow.showTargetPoint);
    EXPECT_TRUE(fresh.SittingQueHandler.a_OnUpdateQue.Empty());

    auto* there = other.scene().CreateObject("Listener")->AddComponent<QueueListener>();
    shared().SittingQueHandler.a_OnUpdateQue.Raise();
    EXPECT_EQ(here->heard, 1);
    EXPECT_EQ(there->heard, 0);
    fresh.SittingQueHandler.a_OnUpdateQue.Raise();
    EXPECT_EQ(here->heard, 1);
    EXPECT_EQ(there->heard, 1);
}

}  // namespace
}  // namespace sf
