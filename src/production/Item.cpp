#include "production/Item.h"

#include <string_view>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "production/ItemCarrier.h"
#include "production/ItemSpawner.h"
#include "state/AudioManager.h"
#include "state/HapticPulse.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// Every motion between holders (shelf, hand, box, bin) is the same hop.
constexpr float kHolderJumpPower = 3;
constexpr float kHolderJumpSeconds = 0.6f;
// On a stack an item turns to face sideways.
constexpr Vec3 kStackEuler{0, 90, 0};
constexpr float kStackTurnSeconds = 0.2f;
constexpr float kBoxScale = 0.7f;
constexpr float kBoxSeconds = 0.4f;

// Calls the named operation of the first component named `typeName` on
// `from` or one of its ancestors. Trash tells its dressing room this way,
// through the operation registry, so products need no customer header.
void CallOnAncestor(SceneObject* from, std::string_view typeName, std::string_view op) {
    for (SceneObject* o = from; o; o = o->parent()) {
        Component* c = o->GetComponentByTypeName(typeName);
        if (!c) continue;
        if (const OpInfo* info = c->Type().FindOp(op)) info->call(c, OpArg{});
        return;
    }
}

}  // namespace

void Item::OnTriggerEnter(Collider* other) {
    SceneObject* toucher = other ? other->gameObject() : nullptr;
    if (!toucher) return;
    NoteFirstTouch(*toucher);
    if (!goToPlayer) return;
    if (toucher->CompareTag("Player")) {
        if (PlayerManager* stack = toucher->GetComponent<PlayerManager>()) PickUpAsStack(*stack);
    } else if (toucher->CompareTag("Cleaner")) {
        if (ItemCarrier* carrier = toucher->GetComponent<ItemCarrier>()) PickUpAsCleaner(*carrier, *toucher);
    }
}

// Any touch counts, taken or not, and by any object tagged "Player".
void Item::NoteFirstTouch(const SceneObject& toucher) {
    if (!toucher.CompareTag("Player") || Prefs(*this).IsPickedFirstItemFromIsle() != "false") return;
    Prefs(*this).SetIsPickedFirstItemFromIsle("true");
    Shared(*this).CandyShopSequenceManager.a_OnUpdateTutorial.Raise();
}

void Item::PickUpAsStack(PlayerManager& stack) {
    Transform* marker = stack.itemCollectPos.Get();
    // Without a marker the stack cannot take it; the slot keeps its product.
    if (!marker || !stack.CanTake(*this)) return;
    if (isGarbageItem)
        LeaveTrashSpot(true);
    else
        LeaveSlot();
    SceneObject* carrier = stack.gameObject();
    if (carrier->GetComponent<PlayerController>()) {  // helpers take silently
        HapticPulse(*this);
        AudioManager::PlaySound(*this, "ItemCollect");
    }
    transform()->SetParent(carrier);
    stack.collectedItem.push_back(this);
    JumpOntoStack(*marker);
}

void Item::PickUpAsCleaner(ItemCarrier& carrier, SceneObject& cleaner) {
    Transform* marker = carrier.CarryMarker();
    if (!marker) return;
    // A cleaner takes products too, but leaves their slots alone.
    if (isGarbageItem) LeaveTrashSpot(false);
    transform()->SetParent(&cleaner);
    carrier.CarriedItems().push_back(this);
    JumpOntoStack(*marker);
}

void Item::LeaveSlot() {
    SceneObject* parent = transform()->parent();
    ItemSpawner* slot = parent ? parent->GetComponentInParent<ItemSpawner>() : nullptr;
    if (!slot) return;
    if (notSpawnAuto)
        slot->ReadyToSpawn();
    else
        slot->SpawnFood();
}

// The player takes the newest entry of the trash list, a cleaner the oldest
// (not necessarily this piece's own entry).
void Item::LeaveTrashSpot(bool takenByPlayer) {
    CallOnAncestor(transform()->parent(), "DressingRoom", "Cleaned");
    auto& trash = Shared(*this).TrashCleaner.l_trash;
    if (trash.empty()) return;
    if (takenByPlayer)
        trash.pop_back();
    else
        trash.erase(trash.begin());
}

void Item::JumpOntoStack(Transform& marker) {
    itemCollectPos = &marker;
    Tweens::LocalRotate(gameObject(), kStackEuler, kStackTurnSeconds);
    Tweens::Jump(gameObject(), marker.localPosition(), jumpPower, 1, speed, /*local=*/true);
    marker.SetPosition(marker.position() + Vec3(0, itemCollectPlayerYVal, 0));
    goToPlayer = false;
}

void Item::StopStackJump() {
    if (Tweens::Kill(gameObject()) > 0) transform()->SetLocalEulerAngles(kStackEuler);
}

void Item::PlaceItem(Transform* targetPos) {
    if (Prefs(*this).IsPlacedFirstItemOnIsle() == "false") {
        Prefs(*this).SetIsPlacedFirstItemOnIsle("true");
        Shared(*this).CandyShopSequenceManager.a_OnUpdateTutorial.Raise();
    }
    if (transform()->parent()) transform()->SetParent(nullptr);
    if (Transform* marker = itemCollectPos.Get())
        marker->SetPosition(marker->position() - Vec3(0, itemCollectPlayerYVal, 0));
    if (!targetPos) return;
    Tweens::Jump(gameObject(), targetPos->position(), kHolderJumpPower, 1, kHolderJumpSeconds);
    transform()->SetRotation(targetPos->rotation());
}

void Item::GotoTrashBin(Transform* target) {
    if (!target) return;
    Tweens::Jump(gameObject(), target->position(), kHolderJumpPower, 1, kHolderJumpSeconds)
        ->OnComplete([self = Ref<SceneObject>(gameObject())] {
            if (SceneObject* o = self.Get()) Destroy(o);
        });
}

void Item::JumpIntoHand(Transform* target, std::function<void()> landed) {
    if (!target) return;
    Tweens::Jump(gameObject(), target->position(), kHolderJumpPower, 1, kHolderJumpSeconds)
        ->OnComplete([self = Ref<Item>(this), hand = Ref<Transform>(target), done = std::move(landed)] {
            Item* item = self.Get();
            Transform* h = hand.Get();
            if (!item || !h) return;
            item->transform()->SetParent(h);
            item->transform()->SetLocalPosition(Vec3::Zero());
            item->transform()->SetLocalRotation(Quat::Identity());
            if (done) done();
        });
}

void Item::JumpIntoBox(Transform* target, std::function<void()> landed) {
    if (!target) return;
    Tweens::Scale(gameObject(), kBoxScale, kBoxSeconds)->SetEase(Ease::Linear);
    Tweens::Rotate(gameObject(), Vec3::Zero(), kBoxSeconds);
    Tweens::Jump(gameObject(), target->position(), kHolderJumpPower, 1, kHolderJumpSeconds)
        ->OnComplete(std::move(landed));
}

void Item::Describe(TypeBuilder<Item>& t) {
    t.Name("Item")
        .Field("itemName", &Item::itemName)
        .Field("isGarbageItem", &Item::isGarbageItem)
        .Field("notSpawnAuto", &Item::notSpawnAuto)
        .Field("speed", &Item::speed)
        .Field("jumpPower", &Item::jumpPower)
        .Field("itemCollectPlayerYVal", &Item::itemCollectPlayerYVal)
        .Field("goToPlayer", &Item::goToPlayer)
        .Field("itemCollectPos", &Item::itemCollectPos);
    // _BillingDesk is set at run time only; the desk type belongs to the
    // customer subsystem, so it is not a scene field here.
}

}  // namespace sf
