#pragma once
// What the game's components share across one whole game: the event table
// (every slot, grouped under the class that declares it), the values that
// live for the run (shop type, player state, desk cursor, the trash list,
// the camera's target flag), and the long-lived services' instances.
//
// One per game session, which owns it and attaches it to its world before
// the first scene loads; scene loads never reset it, so only the
// enable/disable discipline of the subscribers keeps the slots free of an
// earlier scene's components. A component reaches it with Shared(*this):
//   Shared(*this).CandyShopSequenceManager.a_OnUpdateTutorial.Raise();
// Main thread only, except the Dispatcher's queue (see MainThreadQueue).
#include <string>
#include <vector>

#include "platform/engine/EventSlot.h"
#include "platform/engine/World.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "state/CustomHelper.h"
#include "state/EnumHandler.h"
#include "state/MainThreadQueue.h"

namespace sf {

class SceneObject;
using Transform = SceneObject;
class ItemSpawnerManager;
class AudioManager;
class AdMediationManager;
class InterstitialCaller;
class AppOpenAdController;
class VehicleRoute;
class AICar;

// ---- the event table: one struct per declaring class ----
struct PlayerControllerSlots {
    EventSlot<void()> a_EnableSkateboard;
};
struct CameraFollowSlots {
    EventSlot<void(Vec3)> a_OnMoveToTarget;
    // True while the camera shows a point of interest; written only by the
    // camera, read every frame by the on-screen stick.
    bool showTargetPoint = false;
};
struct PlayerUpgradeHandlerSlots {
    EventSlot<void()> a_OnCheckSpeed;
    EventSlot<void()> a_OnCheckCapacity;
};
struct SpawnStoreItemsSlots {
    EventSlot<void(ItemSpawnerManager*)> a_OnDirectFill;
};
struct SittingQueHandlerSlots {
    EventSlot<void()> a_OnArrangeCustomersInQue;
    EventSlot<void()> a_OnUpdateQue;
};
struct StoreChangeHandlerSlots {
    EventSlot<void(const std::string&, const std::string&)> a_OnStoreLocked;
};
struct TruckControllerSlots {
    EventSlot<void(float)> a_OnChangeCameraRotation;
};
struct HelperBuy_UpgradePointSlots {
    EventSlot<void(int)> a_OnBuySpeed;
    EventSlot<void(int)> a_OnBuyCapacity;
};
struct TrashCleanerSlots {
    EventSlot<void(Transform*)> a_AddTrashToList;
    EventSlot<void()> a_EnableCleaner;
    // The trash waiting to be cleaned, oldest first.
    std::vector<Ref<Transform>> l_trash;
};
struct GameManagerSlots {
    EventSlot<void(PickupType)> a_PickupTrigger;
    EventSlot<void()> a_OnToggleSound;
    EventSlot<void()> a_OnShowVideoForBuyPoint;
    EventSlot<void()> a_OnShowVideoForParkingSlot;
};
struct PickupSpawnerSlots {
    EventSlot<void(bool)> a_ToggleCashBagObject;
    EventSlot<void(bool)> a_ToggleSkateboardObject;
    EventSlot<void()> a_OnPickup;
};
struct CandyShopSequenceManagerSlots {
    EventSlot<void()> a_OnCustomerStartingPhase;
    EventSlot<void()> a_OnFirstPurchaseComplete;
    EventSlot<void()> a_OnUpdateTutorial;
    EventSlot<void(bool)> a_OnToggleInstructionPanel;
    EventSlot<void()> a_OnTutorialComplete;
};
// The drive-thru manager hears these while enabled: a parking place asks
// for its next car, a served car asks to be paid, the hire asks for the
// drive-thru helper.
struct ParkingManagerSlots {
    EventSlot<void(VehicleRoute* enter, VehicleRoute* exit)> a_OnSpawnVehicle;
    EventSlot<void(AICar* car)> a_OnPayMoney;
    EventSlot<void()> a_OnSpawnDeliveryGuy;
};
struct AdMediationManagerSlots {
    EventSlot<void(bool, bool)> a_ShowGenericPanel;
    // The rewarded-video manager that lives for the run.
    Ref<AdMediationManager> Instance;
};
// The ad-break timer and the app-open ad controller kept for the run (the
// first one created of each).
struct InterstitialCallerSlots {
    Ref<InterstitialCaller> instance;
};
struct AppOpenAdControllerSlots {
    Ref<AppOpenAdController> instance;
};
// The skin shop tells the player's look which skin is worn now, once a
// selection is saved under "Skin".
struct ShopManagerSlots {
    EventSlot<void(int)> a_OnSkinSelected;
};
// The sound player that lives for the run.
struct AudioManagerSlots {
    Ref<AudioManager> Instance;
};

struct SharedState {
    PlayerControllerSlots PlayerController;
    CameraFollowSlots CameraFollow;
    PlayerUpgradeHandlerSlots PlayerUpgradeHandler;
    SpawnStoreItemsSlots SpawnStoreItems;
    SittingQueHandlerSlots SittingQueHandler;
    StoreChangeHandlerSlots StoreChangeHandler;
    TruckControllerSlots TruckController;
    HelperBuy_UpgradePointSlots HelperBuy_UpgradePoint;
    TrashCleanerSlots TrashCleaner;
    GameManagerSlots GameManager;
    PickupSpawnerSlots PickupSpawner;
    CandyShopSequenceManagerSlots CandyShopSequenceManager;
    ParkingManagerSlots ParkingManager;
    AdMediationManagerSlots AdMediationManager;
    InterstitialCallerSlots InterstitialCaller;
    AppOpenAdControllerSlots AppOpenAdController;
    ShopManagerSlots ShopManager;

    // ---- values and services for the run ----
    ::sf::EnumHandler EnumHandler;
    ::sf::CustomHelper CustomHelper;
    AudioManagerSlots AudioManager;
    MainThreadQueue Dispatcher;
};

// The shared state of the game `object` belongs to.
inline SharedState& Shared(const Object& object) { return object.world().shared<SharedState>(); }

}  // namespace sf
