// The event slots of the game: every slot can be raised with nobody
// subscribed, and the enable/disable discipline keeps components of an
// earlier scene from hearing later raises.
#include <gtest/gtest.h>

#include "ads/AdMediationManager.h"
#include "customers/SittingQueHandler.h"
#include "drivethru/ParkingManager.h"
#include "flow/CandyShopSequenceManager.h"
#include "flow/GameManager.h"
#include "flow/PickupSpawner.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerController.h"
#include "player/PlayerUpgradeHandler.h"
#include "production/SpawnStoreItems.h"
#include "progression/StoreChangeHandler.h"
#include "progression/TruckController.h"
#include "staff/HelperBuy_UpgradePoint.h"
#include "staff/TrashCleaner.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class EventSlotsTest : public StateTest {};

TEST_F(EventSlotsTest, RaisingWithNobodySubscribedDoesNothing) {
    PlayerController::a_EnableSkateboard.Raise();
    PlayerUpgradeHandler::a_OnCheckSpeed.Raise();
    PlayerUpgradeHandler::a_OnCheckCapacity.Raise();
    SpawnStoreItems::a_OnDirectFill.Raise(nullptr);
    SittingQueHandler::a_OnArrangeCustomersInQue.Raise();
    SittingQueHandler::a_OnUpdateQue.Raise();
    StoreChangeHandler::a_OnStoreLocked.Raise("Locked", "Unlock the shop first");
    TruckController::a_OnChangeCameraRotation.Raise(90.0f);
    HelperBuy_UpgradePoint::a_OnBuySpeed.Raise(1);
    HelperBuy_UpgradePoint::a_OnBuyCapacity.Raise(1);
    TrashCleaner::a_AddTrashToList.Raise(nullptr);
    TrashCleaner::a_EnableCleaner.Raise();
    ParkingManager::a_OnSpawnVehicle.Raise(nullptr, nullptr);
    ParkingManager::a_OnPayMoney.Raise(nullptr);
    ParkingManager::a_OnSpawnDeliveryGuy.Raise();
    GameManager::a_PickupTrigger.Raise(PickupType::Skateboard);
    GameManager::a_OnToggleSound.Raise();
    GameManager::a_OnShowVideoForBuyPoint.Raise();
    GameManager::a_OnShowVideoForParkingSlot.Raise();
    PickupSpawner::a_ToggleCashBagObject.Raise(true);
    PickupSpawner::a_ToggleSkateboardObject.Raise(false);
    PickupSpawner::a_OnPickup.Raise();
    CandyShopSequenceManager::a_OnCustomerStartingPhase.Raise();
    CandyShopSequenceManager::a_OnFirstPurchaseComplete.Raise();
    CandyShopSequenceManager::a_OnUpdateTutorial.Raise();
    CandyShopSequenceManager::a_OnToggleInstructionPanel.Raise(true);
    CandyShopSequenceManager::a_OnTutorialComplete.Raise();
    AdMediationManager::a_ShowGenericPanel.Raise(true, false);
    EXPECT_TRUE(TrashCleaner::l_trash.empty());
}

// Subscribes while enabled, as every subscriber of the game does.
class QueueListener : public Component {
public:
    int heard = 0;
    void OnEnable() override { SittingQueHandler::a_OnUpdateQue.Subscribe(this, [this] { ++heard; }); }
    void OnDisable() override { SittingQueHandler::a_OnUpdateQue.Unsubscribe(this); }
};

TEST_F(EventSlotsTest, ComponentDisabledBeforeTheSceneWentAwayHearsNoLaterRaise) {
    auto* listener = scene().CreateObject("Listener")->AddComponent<QueueListener>();
    SittingQueHandler::a_OnUpdateQue.Raise();
    EXPECT_EQ(listener->heard, 1);
    listener->SetEnabled(false);
    ASSERT_EQ(Load("named_choco.json"), "");
    SittingQueHandler::a_OnUpdateQue.Raise();
    EXPECT_TRUE(SittingQueHandler::a_OnUpdateQue.Empty());
}

}  // namespace
}  // namespace sf
