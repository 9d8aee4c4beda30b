#include "production/Item.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "production/ItemCarrier.h"
#include "production/ItemSpawner.h"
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

}  // namespace

void Item::OnTriggerEnter(Collider* other) {
    SceneObject* toucher = other ? other->gameObject() : nullptr;
    if (!toucher) return;
    NoteFirstTouch(*toucher);
    if (!goToPlayer) return;
    if (ItemCarrier* carrier = toucher->GetComponent<ItemCarrier>()) PickUp(*carrier, *toucher);
}

// Any touch counts, taken or not, and by any object tagged "Player".
void Item::NoteFirstTouch(const SceneObject& toucher) {
    if (!toucher.CompareTag("Player") || Prefs(*this).IsPickedFirstItemFromIsle() != "false") return;
    Prefs(*this).SetIsPickedFirstItemFromIsle("true");
    Shared(*this).CandyShopSequenceManager.a_OnUpdateTutorial.Raise();
}

void Item::PickUp(ItemCarrier& carrier, SceneObject& carrierObject) {
    Transform* marker = carrier.CarryMarker();
    // Without a marker the carrier cannot take it; the slot keeps its product.
    if (!marker || !carrier.CanTake(*this)) return;
    if (isGarbageItem)
        LeaveTrashSpot();
    else if (carrier.CarrierKind() == ItemCarrier::Kind::Stack)  // a cleaner takes products too, but leaves their slots alone
        LeaveSlot();
    carrier.ItemTaken();
    transform()->SetParent(&carrierObject);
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

// Whoever takes it, the piece takes its own entry off the trash list: a
// list entry for a piece already carried away would send the cleaner to
// it, and one left behind would stay first forever.
void Item::LeaveTrashSpot() {
    if (SceneObject* parent = transform()->parent())
        if (TrashOwner* owner = parent->GetComponentInParent<TrashOwner>()) owner->Cleaned();
    std::erase(Shared(*this).TrashCleaner.l_trash, Ref<Transform>(transform()));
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

void Item::GotoCustomer(Transform* target, ItemTaker* customer) {
    goToPlayer = false;
    if (!target) return;
    Tweens::Jump(gameObject(), target->position(), kHolderJumpPower, 1, kHolderJumpSeconds)
        ->OnComplete([self = Ref<Item>(this), hand = Ref<Transform>(target), taker = Ref<ItemTaker>(customer)] {
            Item* item = self.Get();
            Transform* h = hand.Get();
            if (!item || !h) return;
            item->transform()->SetParent(h);
            item->transform()->SetLocalPosition(Vec3::Zero());
            item->transform()->SetLocalRotation(Quat::Identity());
            if (ItemTaker* t = taker.Get()) t->ItemInHand(*item);
        });
}

void Item::GotoBillingCounterBox(Transform* target) {
    if (!target) return;
    Tweens::Scale(gameObject(), kBoxScale, kBoxSeconds)->SetEase(Ease::Linear);
    Tweens::Rotate(gameObject(), Vec3::Zero(), kBoxSeconds);
    Tweens::Jump(gameObject(), target->position(), kHolderJumpPower, 1, kHolderJumpSeconds)
        ->OnComplete([self = Ref<Item>(this)] {
            Item* item = self.Get();
            if (!item) return;
            if (PackingDesk* desk = item->_BillingDesk.Get()) desk->CollectFoodFromCustomer();
        });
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
    // _BillingDesk is set at run time only; it is not a scene field.
}

}  // namespace sf
