/*
 * Runs the show-and-hide cycle of two pickups on a single countdown. When it runs out, Update
 * calls SpawnRandomPickup or HideSpawnedPickup according to _pickupState, and each of them sets
 * the state for the next round and restarts the countdown. From outside, two slots switch a pickup
 * object directly, and a_OnPickup flips the state and restarts the countdown. While the tutorial
 * is unfinished, Start leaves the countdown off, and the first SpawnRandomPickup sets it going.
 */
#include "flow/pickups/PickupSpawner.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "state/EnumHandler.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

// Beyond360 lets the model go through the whole turn, as 360 degrees is the same pose as 0; linear
// easing keeps the speed even where one loop meets the next.
void SpinForever(Transform* model, float turnSeconds) {
    Tweens::LocalRotate(model, {0, 360, 0}, turnSeconds, RotateMode::Beyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart);
}

PickupSpawner::PickupState Flipped(PickupSpawner::PickupState s) {
    using S = PickupSpawner::PickupState;
    return s == S::Spawn ? S::Hide : S::Spawn;
}

}  // namespace

// ---- lifecycle ----

void PickupSpawner::OnEnable() {
    // Each handler is registered under this, the key OnDisable uses to take it off again; a slot
    // added here needs its Unsubscribe there.
    PickupSpawnerSlots& slots = Shared(*this).PickupSpawner;
    slots.a_ToggleCashBagObject.Subscribe(this, [this](bool show) { ToggleCashbagObject(show); });
    slots.a_ToggleSkateboardObject.Subscribe(this,
                                             [this](bool show) { ToggleSkateboardObject(show); });
    slots.a_OnPickup.Subscribe(this, [this] {
        ChangeState();
        ResetTimer();
    });
}

void PickupSpawner::OnDisable() {
    PickupSpawnerSlots& slots = Shared(*this).PickupSpawner;
    slots.a_ToggleCashBagObject.Unsubscribe(this);
    slots.a_ToggleSkateboardObject.Unsubscribe(this);
    slots.a_OnPickup.Unsubscribe(this);
}

void PickupSpawner::Start() {
    if (Prefs(*this).IsTutorialComplete() == "true") ResetTimer();
    SpinModels();
}

void PickupSpawner::SpinModels() {
    SpinForever(t_skateboard.Get(), kSkateboardTurnSeconds);
    SpinForever(t_cashBag.Get(), kCashBagTurnSeconds);
}

void PickupSpawner::Update() {
    if (!countdownFlag) return;
    currentTime -= world().time.deltaTime;
    if (currentTime > 0) return;
    // Cleared before the branch, since both calls set it again through ResetTimer; clearing it
    // after them would stop the cycle.
    countdownFlag = false;
    currentTime = 0;
    if (_pickupState == PickupState::Spawn)
        SpawnRandomPickup();
    else
        HideSpawnedPickup();
}

// ---- the cycle ----

SceneObject* PickupSpawner::ChoosePickup() const {
    const bool riding = Shared(*this).EnumHandler._playerState == PlayerState::Skateboard;
    // A turn is used up even when riding turns the skateboard into a cash bag: SpawnRandomPickup
    // flips spawnCounter either way, so the board's next chance is two spawns later.
    return spawnCounter == 1 && !riding ? obj_skateboard.Get() : obj_cashbag.Get();
}

Transform* PickupSpawner::NextSpawnPoint() {
    if (t_spawnPoints.empty()) return nullptr;
    const int next = currSpawnPoint + 1;
    // With 3 places and the start value -1 the order is 0, 1, 2, 0. The range test also brings a
    // number outside the list back to 0.
    currSpawnPoint = next < 0 || next >= static_cast<int>(t_spawnPoints.size()) ? 0 : next;
    return t_spawnPoints[static_cast<size_t>(currSpawnPoint)].Get();
}

void PickupSpawner::SpawnRandomPickup() {
    SceneObject* pickup = ChoosePickup();
    // Taken even when the pickup is unset, so an empty turn still moves on to the next place.
    spawnPoint = NextSpawnPoint();
    // One at a time: a pickup still shown (the call came out of turn) goes
    // first, so it can neither stay forever nor keep its look.
    SetActiveIfSet(currentPickup, false);
    currentPickup = pickup;
    if (pickup) {
        // Placed before it is switched on, so it does not show at its old place first.
        if (Transform* place = spawnPoint.Get()) pickup->SetPosition(place->position());
        pickup->SetActive(true);
    }
    // A pickup is out now, so the next countdown hides it whatever the
    // state was (in turn this is the flip from Spawn).
    _pickupState = PickupState::Hide;
    ResetTimer();
    spawnCounter = spawnCounter == 1 ? 0 : 1;
}

void PickupSpawner::HideSpawnedPickup() {
    SetActiveIfSet(currentPickup, false);
    // From Hide this gives Spawn, so the next countdown shows a pickup.
    ChangeState();
    ResetTimer();
}

void PickupSpawner::ToggleCashbagObject(bool show) { SetActiveIfSet(obj_cashbag, show); }
void PickupSpawner::ToggleSkateboardObject(bool show) { SetActiveIfSet(obj_skateboard, show); }

void PickupSpawner::ChangeState() { _pickupState = Flipped(_pickupState); }

void PickupSpawner::ResetTimer() {
    currentTime = _timer;
    countdownFlag = true;
}

void PickupSpawner::Describe(TypeBuilder<PickupSpawner>& t) {
    t.Name("PickupSpawner")
        .Field("obj_cashbag", &PickupSpawner::obj_cashbag)
        .Field("obj_skateboard", &PickupSpawner::obj_skateboard)
        .Field("t_spawnPoints", &PickupSpawner::t_spawnPoints)
        .Field("_timer", &PickupSpawner::_timer)
        .Field("t_skateboard", &PickupSpawner::t_skateboard)
        .Field("t_cashBag", &PickupSpawner::t_cashBag)
        .Field("_pickupState", &PickupSpawner::_pickupState)
        .Field("currentTime", &PickupSpawner::currentTime)
        .Field("countdownFlag", &PickupSpawner::countdownFlag)
        .Field("spawnCounter", &PickupSpawner::spawnCounter)
        .Field("currSpawnPoint", &PickupSpawner::currSpawnPoint)
        .Field("spawnPoint", &PickupSpawner::spawnPoint)
        .Field("currentPickup", &PickupSpawner::currentPickup)
        .Op("SpawnRandomPickup", &PickupSpawner::SpawnRandomPickup)
        .Op("HideSpawnedPickup", &PickupSpawner::HideSpawnedPickup)
        .Op("ToggleCashbagObject", &PickupSpawner::ToggleCashbagObject)
        .Op("ToggleSkateboardObject", &PickupSpawner::ToggleSkateboardObject)
        .Op("ChangeState", &PickupSpawner::ChangeState)
        .Op("ResetTimer", &PickupSpawner::ResetTimer);
}

}  // namespace sf
