/*
 * Runs the drive-thru helper as a small state machine over canCheck, checkReachedTruck and
 * goToTrashbin. FindShelf picks the errand and sets the first flag; from then on Update moves from
 * one leg to the next as walks end or the car stops waiting. Every errand ends in
 * GoToWaitingPlace, which schedules the next FindShelf, so the cycle keeps itself going. Hand-over
 * is separate: physics contact drives it, and Update sees its effect only through the size of the
 * stack and the state of the car.
 */
#include "drivethru/Helper_DriveThru.h"

#include <string>

#include "drivethru/AICar.h"
#include "drivethru/CandyScriptable.h"
#include "drivethru/DeliveryTruckZoneRule.h"
#include "drivethru/ParkingManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "player/PlayerManager.h"
#include "production/ItemSpawner.h"

namespace sf {
namespace {

// The first slot making `itemName` with a product waiting in it.
ItemSpawner* SlotWithWaiting(const std::vector<ItemSpawner*>& slots, const std::string& itemName) {
    // Needs both item and itemObj set before the name is compared, so a slot that makes the right
    // product but has none ready is skipped.
    for (ItemSpawner* slot : slots)
        if (slot->item && slot->itemObj && slot->ItemName() == itemName) return slot;
    return nullptr;
}

bool Waits(const AICar& car) {
    return car.itemAmount > 0 && car.vehicleIsParked;
}

}  // namespace

// ---- lifecycle ----

void Helper_DriveThru::Awake() {
    // References set in the template win; the object's own components only fill the gaps.
    if (!_PlayerManager) _PlayerManager = gameObject()->GetComponent<PlayerManager>();
    if (!agent) agent = gameObject()->GetComponent<NavAgent>();
}

void Helper_DriveThru::Start() {
    const Scene& scene = *gameObject()->scene();
    const std::vector<ParkingManager*> managers = scene.FindObjectsOfType<ParkingManager>();
    if (!managers.empty()) _manager = managers.front();
    if (SceneObject* bin = scene.FindWithTag("StorageTrashBin")) storageTrashBin = bin;
    if (NavAgent* a = agent.Get()) a->updateRotation = true;
    // Comes last because it may start walking at once, and the errand it starts relies on the bin
    // and manager found above.
    FindShelf();
}

// ---- decisions ----

void Helper_DriveThru::FindShelf() {
    PlayerManager* stack = _PlayerManager.Get();
    const Scene& scene = *gameObject()->scene();
    // Collected once for the whole search, so every car is matched against the same list of slots.
    const std::vector<ItemSpawner*> slots = scene.FindObjectsOfType<ItemSpawner>();
    deliveryTrucks.clear();
    for (SceneObject* truck : scene.FindAllWithTag("DeliveryTruck")) {
        // Filled as the search goes, so after a success the list ends with the chosen car.
        deliveryTrucks.push_back(truck);
        AICar* car = truck->GetComponent<AICar>();
        // A car without an order or a helperPos could not be served to the end, so it is passed
        // over before any walk starts.
        if (!stack || !car || !Waits(*car) || !car->_candy || !car->helperPos) continue;
        targetCarPos = car->helperPos;
        ItemSpawner* slot = SlotWithWaiting(slots, car->_candy->itemName);
        if (!slot) continue;
        stack->currentItemName = car->_candy->itemName;
        // A slot that cannot be walked to counts as no slot: the search goes on with the next car,
        // and canCheck stays false.
        if (!WalkTo(slot->transform())) continue;
        targetCar_ = car;
        canCheck = true;
        return;
    }
    // Reached only when no car led to a walk; a success returns above, so no second search is
    // pending during an errand.
    Invoke("FindShelf", kFindShelfRetrySeconds);
}

void Helper_DriveThru::LeaveCar() {
    // If the walk to the bin cannot start, the helper goes to the waiting place with its
    // leftovers, and the cycle goes on.
    if (Carried() > 0 && GoToTrashBin()) {
        goToTrashbin = true;
        return;
    }
    GoToWaitingPlace();
}

// Without a bin (none in the scene) the leftovers stay on the stack.
bool Helper_DriveThru::GoToTrashBin() {
    // Start has already looked once; this second look finds a bin that came into the scene later.
    if (!storageTrashBin)
        if (SceneObject* bin = gameObject()->scene()->FindWithTag("StorageTrashBin"))
            storageTrashBin = bin;
    if (storageTrashBin) return WalkTo(storageTrashBin.Get());
    // Reported once per helper, as this can come up at the end of every errand.
    if (!noBinLogged_)
        Log::Error("Helper_DriveThru " + gameObject()->name() +
                   ": no object tagged \"StorageTrashBin\"");
    noBinLogged_ = true;
    return false;
}

// FindShelf comes whether or not the walk has ended.
void Helper_DriveThru::GoToWaitingPlace() {
    if (ParkingManager* manager = _manager.Get()) WalkTo(manager->t_spawnPoint.Get());
    Invoke("FindShelf", kFindShelfRetrySeconds);
}

bool Helper_DriveThru::WalkTo(const Transform* target) {
    NavAgent* a = agent.Get();
    if (!a || !target) return false;
    // A refused destination returns false, and callers use that to leave their flags as they were
    // or to choose another way.
    if (a->SetDestination(target->position())) return true;
    if (!cannotWalkLogged_)
        Log::Error("Helper_DriveThru " + gameObject()->name() +
                   ": cannot walk there (is it on the navigation mesh?)");
    cannotWalkLogged_ = true;
    return false;
}

// ---- every frame ----

bool Helper_DriveThru::Arrived() const {
    const NavAgent* a = agent.Get();
    return a && a->ReachedDestinationOrGaveUp();
}

bool Helper_DriveThru::TargetWaits() const {
    const AICar* car = targetCar_.Get();
    // The handles are read afresh each time, so a destroyed car reads as no longer waiting.
    return car && targetCarPos && Waits(*car);
}

int Helper_DriveThru::Carried() const {
    const PlayerManager* stack = _PlayerManager.Get();
    return stack ? static_cast<int>(stack->collectedItem.size()) : 0;
}

void Helper_DriveThru::Update() {
    const PlayerManager* stack = _PlayerManager.Get();
    // Tested before arrival so that a lost car ends the errand in mid-walk. The else also keeps
    // the end of the old walk from being judged in the frame that sets a new destination.
    if ((canCheck || checkReachedTruck) && !TargetWaits()) {
        // The car was served without it, or left: nothing to bring it.
        canCheck = checkReachedTruck = false;
        LeaveCar();
    } else if (Arrived()) {
        if (canCheck) {
            // Enough to leave with; it does not wait for a full stack.
            if (stack && Carried() >= stack->minimumItemPlayerCarry && WalkTo(targetCarPos.Get())) {
                canCheck = false;
                checkReachedTruck = true;
            }
        } else if (checkReachedTruck) {
            checkReachedTruck = false;
            // What was not handed over by now is leftovers, even if the car still waits; a later
            // FindShelf may choose the same car again.
            LeaveCar();
        } else if (goToTrashbin && Carried() == 0) {
            goToTrashbin = false;
            GoToWaitingPlace();
        }
    }
    SetAnimation();
}

void Helper_DriveThru::SetAnimation() {
    const NavAgent* a = agent.Get();
    Animator* animator = anim.Get();
    if (!a || !animator) return;
    const bool run = a->RemainingDistanceExceeds(a->stoppingDistance);
    if (animator->GetBool("Run") != run) animator->SetBool("Run", run);
}

// ---- hand-over ----

// At most one product per physics step, on the way in as well as at the car.
void Helper_DriveThru::OnTriggerStay(Collider* other) {
    SceneObject* zone = other ? other->gameObject() : nullptr;
    // Ignores the errand flags: any waiting car whose zone is touched is served if the stack holds
    // its product, not just targetCar_.
    AICar* car = zone ? DeliveryTruckZoneRule::WaitingCar(*zone) : nullptr;
    PlayerManager* stack = _PlayerManager.Get();
    if (!car || !stack) return;
    removedAnyFood = DeliveryTruckZoneRule::HandOver(*stack, *car);
    removedAnyFood = false;
}

void Helper_DriveThru::Describe(TypeBuilder<Helper_DriveThru>& t) {
    t.Name("Helper_DriveThru")
        .Field("_PlayerManager", &Helper_DriveThru::_PlayerManager)
        .Field("agent", &Helper_DriveThru::agent)
        .Field("anim", &Helper_DriveThru::anim)
        .Field("deliveryTrucks", &Helper_DriveThru::deliveryTrucks)
        .Field("targetCarPos", &Helper_DriveThru::targetCarPos)
        .Field("storageTrashBin", &Helper_DriveThru::storageTrashBin)
        .Field("canCheck", &Helper_DriveThru::canCheck)
        .Field("checkReachedTruck", &Helper_DriveThru::checkReachedTruck)
        .Field("goToTrashbin", &Helper_DriveThru::goToTrashbin)
        .Field("removedAnyFood", &Helper_DriveThru::removedAnyFood)
        .Field("_manager", &Helper_DriveThru::_manager);
    // The delayed calls above use this name, so the two must change together.
    t.Op("FindShelf", &Helper_DriveThru::FindShelf);
}

}  // namespace sf
