/*
 * Drives a worker that fetches products from machine slots and stocks shelves with them. FindShelf
 * and FindNextShelf choose a destination and set flags, the agent walks, and Update turns an
 * arrival into the next walk or a delayed call to one of the two. Loading and stocking happen
 * through trigger zones meanwhile, so each decision reads the stack afresh instead of relying on
 * what was planned. The stack in _PlayerManager holds the load and its limits; upgrades change it
 * and the agent's speed, and write both to the store.
 */
#include "staff/Helper.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "staff/HelperKeys.h"
#include "staff/HelperSpawner.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// Integer half: a shelf of 5 places needs fewer than 2 products.
bool NeedsStock(const FoodPlaceManager& shelf) {
    // Strictly below half: with 6 places half is 3, so 2 products ask for stock and 3 do not.
    return static_cast<int>(shelf.collectedItems.size()) < shelf.collectFoodCapacity / 2;
}

// The first slot making `itemName` with a product waiting in it.
ItemSpawner* SlotWithWaiting(const std::vector<ItemSpawner*>& slots, const std::string& itemName) {
    // Both the item and its object must be there; a slot with only one of them has nothing to hand
    // over yet.
    for (ItemSpawner* slot : slots)
        if (slot->item && slot->itemObj && slot->ItemName() == itemName) return slot;
    return nullptr;
}

}  // namespace

// ---- lifecycle ----

void Helper::OnEnable() {
    HelperBuy_UpgradePointSlots& slots = Shared(*this).HelperBuy_UpgradePoint;
    // The helper itself is the subscription's key, which OnDisable uses to remove it. The
    // callbacks hold a bare pointer to the helper, so they must not outlive its enabled time.
    slots.a_OnBuyCapacity.Subscribe(this, [this](int increase) { IncreaseCapacity(increase); });
    slots.a_OnBuySpeed.Subscribe(this, [this](int increase) { IncreaseSpeed(increase); });
}

void Helper::OnDisable() {
    HelperBuy_UpgradePointSlots& slots = Shared(*this).HelperBuy_UpgradePoint;
    slots.a_OnBuyCapacity.Unsubscribe(this);
    slots.a_OnBuySpeed.Unsubscribe(this);
}

// A template may leave its own parts to be found.
void Helper::Awake() {
    if (!_PlayerManager) _PlayerManager = gameObject()->GetComponent<PlayerManager>();
    if (!agent) agent = gameObject()->GetComponent<NavAgent>();
}

void Helper::Start() {
    // Only reported: the cycle still starts, but every walk is refused and FindShelf keeps
    // retrying.
    if (!agent)
        Log::Error("Helper " + gameObject()->name() + ": no NavAgent; it stays where it is");
    if (SceneObject* bin = gameObject()->scene()->FindWithTag("TrashBin")) trashBin = bin;
    ApplySavedValues();
    if (Transform* base = itemCollectPos.Get()) initialItemCollectPos = base->localPosition();
    if (NavAgent* a = agent.Get()) a->updateRotation = true;
    FindShelf();
}

void Helper::ApplySavedValues() {
    const HelperSpawner* station = helperSpawner.Get();
    // Without a station the flag stays unset, so a later call can still apply the values once
    // helperSpawner is known.
    if (savedApplied_ || !station) return;
    savedApplied_ = true;
    const PrefStore& store = world().store();
    // The template's own value is passed as the fallback, so a station with nothing saved leaves
    // the capacity as it was.
    if (PlayerManager* stack = _PlayerManager.Get())
        stack->maxItemPlayerCarry =
            store.GetInt(HelperKeys::CapacityVal(station->srNo), stack->maxItemPlayerCarry);
    if (NavAgent* a = agent.Get())
        a->speed = store.GetFloat(HelperKeys::SpeedVal(station->srNo), a->speed);
}

// ---- upgrades ----

void Helper::IncreaseCapacity(int increaseVal) {
    PlayerManager* stack = _PlayerManager.Get();
    if (!stack) return;
    // The new total is saved, not the increase: a capacity of 4 raised by 2 is stored as 6.
    // Without a station the change lasts only as long as this helper.
    stack->maxItemPlayerCarry += increaseVal;
    if (const HelperSpawner* station = helperSpawner.Get())
        world().store().SetInt(HelperKeys::CapacityVal(station->srNo), stack->maxItemPlayerCarry);
}

void Helper::IncreaseSpeed(int increaseVal) {
    NavAgent* a = agent.Get();
    if (!a) return;
    a->speed += static_cast<float>(increaseVal);
    if (const HelperSpawner* station = helperSpawner.Get())
        world().store().SetFloat(HelperKeys::SpeedVal(station->srNo), a->speed);
    PrefKeys prefs = Prefs(*this);
    // The station keeps the exact speed while the level drops the fraction: 3.5 raised by 1 is
    // saved as 4.5 there and as 4 here. The level is written even when no station is known.
    prefs.SetHelperSpeed(prefs.CurrentScene(), static_cast<int>(std::trunc(a->speed)));
}

// ---- decisions ----

void Helper::FindShelf() {
    PlayerManager* stack = _PlayerManager.Get();
    const Scene& scene = *gameObject()->scene();
    // Gathered once for the whole search, since every understocked shelf looks through the same
    // slots.
    const std::vector<ItemSpawner*> slots = scene.FindObjectsOfType<ItemSpawner>();
    shelfs.clear();
    // The search stops at the first shelf it can serve, so shelfs then holds the objects up to
    // that one, not all of them.
    for (SceneObject* shelfObject : scene.FindAllWithTag("Shelf")) {
        shelfs.push_back(shelfObject);
        const FoodPlaceManager* shelf = shelfObject->GetComponent<FoodPlaceManager>();
        // A shelf without a stocking point cannot be worked by a helper.
        if (!stack || !shelf || !shelf->HelperPos || !NeedsStock(*shelf)) continue;
        // Set before a product is known to be waiting, so after a search without success it names
        // the last understocked shelf looked at.
        targetShelfPos = shelf->HelperPos;
        ItemSpawner* slot = SlotWithWaiting(slots, shelf->shelfFoodName);
        if (!slot) continue;
        // Named before the walk begins, because the stack takes only products of this name when it
        // reaches the slot.
        stack->currentItemName = shelf->shelfFoodName;
        if (Goto(slot->transform())) return;
    }
    Invoke("FindShelf", kFindShelfRetrySeconds);
}

void Helper::FindNextShelf() {
    PlayerManager* stack = _PlayerManager.Get();
    const bool empty = !stack || stack->collectedItem.empty();
    // Stays null for an empty stack and also when the bottom product no longer exists. No shelf
    // can match then, and the loop merely refills shelfs.
    const Item* bottom = empty ? nullptr : stack->collectedItem.front().Get();
    shelfs.clear();
    for (SceneObject* shelfObject : gameObject()->scene()->FindAllWithTag("Shelf")) {
        shelfs.push_back(shelfObject);
        const FoodPlaceManager* shelf = shelfObject->GetComponent<FoodPlaceManager>();
        // Room is enough here, unlike in FindShelf: leftovers also go to a shelf already more than
        // half full.
        if (!bottom || !shelf || !shelf->HelperPos || !shelf->Accepts(*bottom) || !shelf->HasRoom())
            continue;
        targetShelfPos = shelf->HelperPos;
        if (!Goto(targetShelfPos.Get())) continue;
        checkReachedShelf = true;
        return;
    }
    if (empty) {
        Invoke("FindShelf", kFindShelfDelaySeconds);
        return;
    }
    // Leftovers no shelf takes. Without a bin (none yet unlocked, say) they
    // stay on the stack until a shelf has room or a bin appears.
    if (!trashBin) trashBin = gameObject()->scene()->FindWithTag("TrashBin");
    const Transform* bin = trashBin.Get();
    if (!bin) {
        if (!noBinLogged_)
            Log::Error("Helper " + gameObject()->name() + ": no object tagged \"TrashBin\"");
        noBinLogged_ = true;
        Invoke("FindNextShelf", kFindShelfRetrySeconds);
        return;
    }
    // The bin shares the shelf's arrival flag, so Update chooses the next search by what is left
    // on the stack. WalkTo is used instead of Goto because canCheck would send a loaded helper to
    // targetShelfPos on arrival.
    checkReachedShelf = true;
    WalkTo(bin->position());
}

bool Helper::Goto(const Transform* target) {
    if (!target || !WalkTo(target->position())) return false;
    canCheck = true;
    return true;
}

bool Helper::WalkTo(Vec3 position) {
    NavAgent* a = agent.Get();
    // Not logged here, as Start has already reported a missing agent.
    if (!a) return false;
    if (a->SetDestination(position)) return true;
    // Once per helper: a spawn point off the mesh would repeat it every try.
    if (!cannotWalkLogged_)
        Log::Error("Helper " + gameObject()->name() +
                   ": cannot walk there (is it on the navigation mesh?)");
    cannotWalkLogged_ = true;
    return false;
}

// ---- every frame ----

bool Helper::ReachedDestinationOrGaveUp() const {
    const NavAgent* a = agent.Get();
    return a && a->ReachedDestinationOrGaveUp();
}

void Helper::Update() {
    const PlayerManager* stack = _PlayerManager.Get();
    const int carried = stack ? static_cast<int>(stack->collectedItem.size()) : 0;
    // Loaded enough at the slot: off to the shelf, without waiting for a full stack.
    if (canCheck && stack && carried >= stack->minimumItemPlayerCarry &&
        ReachedDestinationOrGaveUp() && Goto(targetShelfPos.Get())) {
        // Goto has just set canCheck again, so it is cleared after the call; left set, a loaded
        // helper would set out anew each frame once it arrived. With a minimum of 3, a helper
        // holding 2 waits at the slot and leaves at 3.
        checkReachedShelf = true;
        canCheck = false;
    }
    if (checkReachedShelf && ReachedDestinationOrGaveUp()) {
        // Cleared before scheduling, so one arrival leads to one delayed call and not one per
        // frame.
        checkReachedShelf = false;
        // Only picks the delay and the first method to run. If the stack empties onto the shelf
        // during the 1 s wait, FindNextShelf finds nothing and passes on to FindShelf after
        // another 0.5 s.
        if (carried > 0)
            Invoke("FindNextShelf", kNextShelfDelaySeconds);
        else
            Invoke("FindShelf", kFindShelfDelaySeconds);
    }
    SetAnimation();
}

void Helper::SetAnimation() {
    const NavAgent* a = agent.Get();
    Animator* animator = anim.Get();
    if (!a || !animator) return;
    // The bool is written only when it changes, so a steady walk or stand does not touch the
    // animator every frame.
    const bool run = a->RemainingDistanceExceeds(a->stoppingDistance);
    if (animator->GetBool("Run") != run) animator->SetBool("Run", run);
}

// ---- stocking ----

void Helper::OnTriggerStay(Collider* other) {
    SceneObject* zone = other ? other->gameObject() : nullptr;
    if (!zone || !zone->CompareTag("Shelf")) return;
    FoodPlaceManager* shelf = zone->GetComponent<FoodPlaceManager>();
    PlayerManager* stack = _PlayerManager.Get();
    // Any shelf zone it stands in is stocked, not just the target's. Room is tested again each
    // step, so three matching products need three steps and stop early if the shelf fills.
    if (!shelf || !stack || !shelf->HasRoom()) return;
    if (stack->PlaceOneOn(*shelf)) removedAnyItem = true;  // topmost match first, one per step
    if (removedAnyItem) {
        stack->Restack();
        removedAnyItem = false;
    }
}


void Helper::Describe(TypeBuilder<Helper>& t) {
    t.Name("Helper")
        .Field("itemCollectPos", &Helper::itemCollectPos)
        .Field("initialItemCollectPos", &Helper::initialItemCollectPos)
        .Field("removedAnyItem", &Helper::removedAnyItem)
        .Field("canCheck", &Helper::canCheck)
        .Field("checkReachedShelf", &Helper::checkReachedShelf)
        .Field("anim", &Helper::anim)
        .Field("agent", &Helper::agent)
        .Field("targetShelfPos", &Helper::targetShelfPos)
        .Field("_PlayerManager", &Helper::_PlayerManager)
        .Field("trashBin", &Helper::trashBin)
        .Field("shelfs", &Helper::shelfs)
        .Field("helperSpawner", &Helper::helperSpawner);
    // FindShelf and FindNextShelf are started by these names through Invoke, so the strings must
    // stay the same in both places.
    t.Op("FindShelf", &Helper::FindShelf)
        .Op("FindNextShelf", &Helper::FindNextShelf)
        .Op("IncreaseCapacity", &Helper::IncreaseCapacity)
        .Op("IncreaseSpeed", &Helper::IncreaseSpeed);
}

}  // namespace sf
