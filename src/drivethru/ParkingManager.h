#pragma once
// The scene's one drive-thru manager: creates the cars of the parking
// places, draws their orders, routes their payment into the drive-thru cash
// stack, and creates the drive-thru helper.
//
// It hears its three slots while enabled, so it is enabled (and started)
// before any ParkingSlot of the same load, wherever the scene file puts it:
// its type declares an early start order.
//
// Orders: a car orders _candyOrders[i] with i uniform in [0, order level),
// the level read from the store for the current scene when the car is made.
// A level above the number of orders draws among all of them; one below 1
// orders the first. Without templates or orders no car is made (logged).
#include <vector>

#include "drivethru/CandyScriptable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AICar;
class MoneyStackManager;
class VehicleRoute;

class ParkingManager : public Component {
  public:
    static constexpr int kStartOrder = -100;
    static constexpr int kVideosForDeliveryGuy = 4;
    static constexpr float kDeliveryGuyDelaySeconds = 5;

    // ---- set in the scene ----
    std::vector<Prefab> aiPrefab;              // car templates (inactive roots carrying AICar)
    Ref<Transform> spawnPoint;                 // where every car is made
    std::vector<CandyAsset> _candyOrders;      // in order of unlocking
    Ref<MoneyStackManager> moneyStackManager;  // the drive-thru cash stack
    // The drive-thru helper's template (may be empty until staff exist) and
    // where it is made and waits.
    Prefab deliveryGuyPrefab;
    Ref<Transform> t_spawnPoint;

    void OnEnable() override;
    void OnDisable() override;
    // Hires the drive-thru helper 5 s in when enough videos were watched.
    void Start() override;

    // Makes the next car for a parking place; returns it (null: none made).
    AICar* SpawnVehicle(VehicleRoute* enter, VehicleRoute* exit);
    void PayMoney(AICar* car);
    void SpawnDeliveryGuy();

    // The order a new car would draw now.
    const CandyScriptable* DrawOrder();

    static void Describe(TypeBuilder<ParkingManager>& t);
};

}  // namespace sf
