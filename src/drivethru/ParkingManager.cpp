/*
 * Creates drive-thru cars and the helper on request, and passes payment on to the cash stack.
 * Requests arrive through three shared slots, subscribed while the component is enabled.
 * SpawnVehicle picks a random template, draws an order, makes the car at the spawn point, fills in
 * its routes and order, and only then activates it. The helper comes through SpawnDeliveryGuy,
 * either from its slot or from the delayed call in Start.
 */
#include "drivethru/ParkingManager.h"

#include <algorithm>

#include "drivethru/AICar.h"
#include "drivethru/DeliveryGuy.h"
#include "drivethru/VehicleRoute.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {

void ParkingManager::OnEnable() {
    auto& slots = Shared(*this).ParkingManager;
    // The slot passes no result back, so a requester does not learn whether a car was made.
    slots.a_OnSpawnVehicle.Subscribe(
        this, [this](VehicleRoute* enter, VehicleRoute* exit) { SpawnVehicle(enter, exit); });
    slots.a_OnPayMoney.Subscribe(this, [this](AICar* car) { PayMoney(car); });
    slots.a_OnSpawnDeliveryGuy.Subscribe(this, [this] { SpawnDeliveryGuy(); });
}

// Mirrors OnEnable slot by slot; the callbacks capture this, so none may stay subscribed after the
// manager is gone.
void ParkingManager::OnDisable() {
    auto& slots = Shared(*this).ParkingManager;
    slots.a_OnSpawnVehicle.Unsubscribe(this);
    slots.a_OnPayMoney.Unsubscribe(this);
    slots.a_OnSpawnDeliveryGuy.Unsubscribe(this);
}

void ParkingManager::Start() {
    PrefKeys prefs = Prefs(*this);
    // Read once at start: a count of 4 brings the helper after the delay, 3 does not. A hire made
    // later in the session has to come through the slot.
    if (prefs.GetDeliveryGuyVideoPref(prefs.CurrentScene()) >= kVideosForDeliveryGuy)
        Invoke("SpawnDeliveryGuy", kDeliveryGuyDelaySeconds);
}

const CandyScriptable* ParkingManager::DrawOrder() {
    const int count = static_cast<int>(_candyOrders.size());
    if (count == 0) return nullptr;
    PrefKeys prefs = Prefs(*this);
    // With five orders, a level of 7 becomes 5 and draws index 0 to 4, while a level of 0 becomes
    // 1 and draws index 0. The empty list is ruled out first, since the clamp needs count to be at
    // least 1.
    const int level = std::clamp(prefs.GetShopOrderLevel(prefs.CurrentScene()), 1, count);
    return _candyOrders[static_cast<size_t>(world().random.Range(0, level))].get();
}

AICar* ParkingManager::SpawnVehicle(VehicleRoute* enter, VehicleRoute* exit) {
    if (aiPrefab.empty() || _candyOrders.empty()) {
        Log::Error("ParkingManager: no car templates or no orders; the parking place stays empty");
        return nullptr;
    }
    const Prefab& prefab =
        aiPrefab[static_cast<size_t>(world().random.Range(0, static_cast<int>(aiPrefab.size())))];
    const CandyScriptable* order = DrawOrder();
    if (!prefab || !order) return nullptr;
    // Without a spawn point the car appears at the manager's own place.
    const Transform* at = spawnPoint ? spawnPoint.Get() : transform();
    SceneObject* o = Instantiate(prefab, *gameObject()->scene(), at->position(), at->rotation());
    // The true includes inactive objects, which is needed because the template root stays inactive
    // until the end of this method.
    AICar* car = o ? o->GetComponentInChildren<AICar>(true) : nullptr;
    if (!car) {
        Log::Error("ParkingManager: a car template carries no AICar");
        // Removes the useless instance, so a wrong template leaves nothing behind in the scene.
        if (o) Destroy(o);
        return nullptr;
    }
    car->_enterRoute = enter;
    car->_exitRoute = exit;
    car->_candy = order;
    // Must be set before the passenger starts, because DeliveryGuy::Start walks to waitingPoint
    // straight away and does not ask again.
    if (DeliveryGuy* guy = car->customer.Get(); guy && enter)
        guy->waitingPoint = enter->customerWaitingPoint;
    // Comes last, so the car wakes with its routes, order and passenger's waiting point in place.
    o->SetActive(true);
    return car;
}

void ParkingManager::PayMoney(AICar* car) {
    // Adds only the target stack; the payment itself is the car's work.
    if (car) car->PayMoney(moneyStackManager.Get());
}

void ParkingManager::SpawnDeliveryGuy() {
    if (!deliveryGuyPrefab) {
        // The hire is saved already; say why nobody comes rather than fail quietly.
        Log::Error("ParkingManager: no deliveryGuyPrefab; the drive-thru helper cannot be made");
        return;
    }
    const Transform* at = t_spawnPoint ? t_spawnPoint.Get() : transform();
    Instantiate(deliveryGuyPrefab, *gameObject()->scene(), at->position(), at->rotation());
}

void ParkingManager::Describe(TypeBuilder<ParkingManager>& t) {
    t.Name("ParkingManager")
        .StartOrder(kStartOrder)
        .Field("aiPrefab", &ParkingManager::aiPrefab)
        .Field("spawnPoint", &ParkingManager::spawnPoint)
        .Field("_candyOrders", &ParkingManager::_candyOrders)
        .Field("moneyStackManager", &ParkingManager::moneyStackManager)
        .Field("deliveryGuyPrefab", &ParkingManager::deliveryGuyPrefab)
        .Field("t_spawnPoint", &ParkingManager::t_spawnPoint);
    // Start's delayed call uses this name, so the two must change together.
    t.Op("SpawnDeliveryGuy", &ParkingManager::SpawnDeliveryGuy);
}

}  // namespace sf
