/*
 * Takes a car through parking, serving and leaving. Two flags tell Update which route to drive,
 * and both routes share pathCounter, which is set back to 0 before the exit drive. Between the
 * drives the car waits for calls: CustomerIsWaiting opens it for products, ReceiveCandy accepts
 * them, and CustomerIsReadyToLeave starts the exit. itemAmount falls when a product is accepted
 * and inFlight_ when it lands; with nothing left in either, a delayed call closes the bubble and
 * asks for payment.
 */
#include "drivethru/AICar.h"

#include <string>

#include "drivethru/CandyScriptable.h"
#include "drivethru/DeliveryGuy.h"
#include "drivethru/VehicleRoute.h"
#include "platform/input/Input.h"
#include "platform/math/Stepping.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text3D.h"
#include "production/Item.h"
#include "state/MoneyStackManager.h"
#include "state/MoneyStackNotes.h"
#include "state/SharedState.h"

namespace sf {
namespace {

constexpr float kCandyJumpPower = 5;
constexpr float kCandyJumpSeconds = 0.5f;

// Skips handles that resolve to nothing, so optional parts need no check at the call.
template <class T>
void SetActive(const Ref<T>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

}  // namespace

// ---- start and driving ----

void AICar::Start() {
    StartEngineShake();
    doMoveVehicleToParking = true;
    AssignOrder();
}

void AICar::AssignOrder() {
    // Without an order itemAmount keeps its value, 0 by default, and at 0 ReceiveCandy refuses
    // every product.
    if (!_candy) return;
    itemName = _candy->itemName;
    if (SpriteRenderer* r = itemSpriteRend.Get()) r->sprite = _candy->sprite_item;
    if (Text3D* name = text_itemName.Get()) name->text = itemName;
    // The upper bound is left out: bounds of 2 and 5 give 2, 3 or 4.
    itemAmount = world().random.Range(_candy->itemMinAmount, _candy->itemMaxAmount);
    ShowAmount();
}

// The punch loops without end and no handle to it is kept, so StopEngineShake ends it by killing
// the tweens of the body.
void AICar::StartEngineShake() {
    if (SceneObject* body = mesh.Get())
        Tweens::PunchScale(body, Vec3(0.025f, 0.04f, 0), 0.2f, 0, 0.3f)->SetLoops(-1);
}

void AICar::StopEngineShake() {
    if (SceneObject* body = mesh.Get()) Tweens::Kill(body);
}

void AICar::Update() {
    // Debug: whatever its state, the car drives its enter route again from
    // the point it is at.
    if (world().input().GetKeyDown(Key::Space)) doMoveVehicleToParking = true;
    // The enter route wins when both flags are set; the exit drive then resumes once the car has
    // parked.
    if (doMoveVehicleToParking) {
        if (Drive(_enterRoute.Get())) EnteredParking();
    } else if (doMoveVehicleFromParking) {
        if (Drive(_exitRoute.Get())) LeftParking();
    }
}

// Reports the end of the route by letting pathCounter wrap: on three points it goes 1, 2, 0, and
// the 0 returns true. Each call finishes at most one point, and any movement left over in that
// frame is dropped. A null or empty route returns false, so the car stays where it is.
bool AICar::Drive(VehicleRoute* route) {
    if (!route || route->_carPath.empty()) return false;
    const int count = static_cast<int>(route->_carPath.size());
    // The counter is also a scene field and serves routes of different lengths, so an index
    // outside this route starts it over.
    if (pathCounter < 0 || pathCounter >= count) pathCounter = 0;
    const CarAIPath& point = route->_carPath[static_cast<size_t>(pathCounter)];
    // A point missing from the scene is passed over rather than blocking the
    // parking place for good.
    if (Transform* target = point.path.Get()) {
        const Vec3 next = MoveTowards(transform()->position(), target->position(),
                                      point.speed * world().time.deltaTime);
        transform()->SetPosition(next);
        // The exact comparison relies on MoveTowards returning the target itself once the step
        // covers the remaining distance.
        if (next != target->position()) return false;
        TurnTo(*target, point.rotationSpeed);
    }
    pathCounter = (pathCounter + 1) % count;
    return pathCounter == 0;
}

// Only the yaw of the point is used, and only t_rotationPoint turns, not the car's own transform.
// The tween runs on while Update already drives towards the next point.
void AICar::TurnTo(const Transform& point, float seconds) {
    if (SceneObject* turner = t_rotationPoint.Get())
        Tweens::LocalRotate(turner, Vec3(0, point.eulerAngles().y, 0), seconds)
            ->SetEase(Ease::OutSine);
}

void AICar::EnteredParking() {
    doMoveVehicleToParking = false;
    StopEngineShake();
    pathCounter = 0;
    if (DeliveryGuy* guy = customer.Get()) guy->gameObject()->SetActive(true);
}

void AICar::LeftParking() {
    doMoveVehicleFromParking = false;
    StopEngineShake();
    Shared(*this).ParkingManager.a_OnSpawnVehicle.Raise(_enterRoute.Get(), _exitRoute.Get());
    Destroy(gameObject());
}

// ---- waiting and the order ----

void AICar::CustomerIsWaiting() {
    if (Collider* zone = _collider.Get()) zone->SetEnabled(true);
    SetActive(navmeshObject, true);
    if (SceneObject* b = bubble.Get()) {
        // Detached with its world pose kept, so the bubble no longer moves with the passenger;
        // CustomerIsReadyToLeave hangs it back.
        b->SetParent(nullptr, true);
        b->SetActive(true);
        Tweens::ScaleY(b, 0.7f, 0.2f)->SetEase(Ease::OutBack);
    }
    vehicleIsParked = true;
}

void AICar::ReceiveCandy(Item* item) {
    if (!item || itemAmount <= 0 || orderComplete_ || item->itemName != itemName) return;
    // Counted at acceptance, not on landing, so products in the air cannot exceed the order: with
    // 2 missing, two quick calls leave 0 missing and 2 in flight, and a third is refused.
    --itemAmount;
    ++inFlight_;
    SceneObject* o = item->gameObject();
    o->SetParent(nullptr, true);  // it flies on its own, not with the carrier
    // The jump aims at where the car is now. Its callback holds handles rather than raw pointers,
    // because car or product may be gone before it lands.
    Tweens::Jump(o, transform()->position(), kCandyJumpPower, 1, kCandyJumpSeconds)
        ->OnComplete([self = Ref<AICar>(this), landed = Ref<Item>(item)] {
            if (AICar* car = self.Get()) car->CandyLanded(landed.Get());
        });
}

void AICar::CandyLanded(Item* item) {
    --inFlight_;
    // The label changes on landing but shows an amount already reduced for products in flight:
    // with 3 missing and two accepted it reads 3 until the first lands, then 1.
    ShowAmount();
    // A punch still playing is left to finish, so quick landings do not pile one scale change on
    // another.
    if (SceneObject* b = bubble.Get(); b && !_tween.IsPlaying())
        _tween = Tweens::PunchScale(b, Vec3(-0.1f, 0.3f, -0.1f), 1.0f, 10, 1);
    // Earlier products may land after the last one was offered: the order is
    // complete only once nothing is missing and nothing is still in the air.
    if (itemAmount <= 0 && inFlight_ == 0) CompleteOrder();
    if (item) Destroy(item->gameObject());
}

void AICar::CompleteOrder() {
    if (orderComplete_) return;
    orderComplete_ = true;
    itemAmount = 0;
    ShowAmount();
    SetActive(pending, false);
    SetActive(done, true);
    if (SceneObject* mark = checkmark.Get())
        Tweens::Scale(mark, 0.3f, 0.5f)->SetEase(Ease::OutBounce);
    Invoke("ReceiveCandyComplete", kCompleteDelaySeconds);
}

void AICar::ReceiveCandyComplete() {
    // Runs either from the end of the shrinking tween or, without a bubble, at once. It goes
    // through a handle because the car may be destroyed while the tween plays.
    auto leave = [self = Ref<AICar>(this)] {
        AICar* car = self.Get();
        if (!car) return;
        SetActive(car->bubble, false);
        if (DeliveryGuy* guy = car->customer.Get()) guy->GoToStartingPoint();
        Shared(*car).ParkingManager.a_OnPayMoney.Raise(car);
    };
    SceneObject* b = bubble.Get();
    if (!b) return leave();
    Tweens::ScaleY(b, 0, 0.2f)->SetEase(Ease::InBack)->OnComplete(leave);
}

void AICar::ShowAmount() {
    if (Text3D* label = text_amount.Get()) label->text = std::to_string(itemAmount);
}

void AICar::PayMoney(MoneyStackManager* stack) {
    // The flag is set before the stack is looked at, so a call with a null stack also uses up the
    // one payment.
    if (giveMoney) return;
    giveMoney = true;
    if (!stack) return;
    for (int i = 0; i < kNotesPerPayment; ++i)
        AddNoteToStack(*stack, moneyPrefab, transform()->position(), NoteThrows::CarPayment);
}

// ---- leaving ----

void AICar::CustomerIsReadyToLeave() {
    if (Collider* zone = _collider.Get()) zone->SetEnabled(false);
    SetActive(navmeshObject, false);
    DeliveryGuy* guy = customer.Get();
    if (guy) guy->gameObject()->SetActive(false);
    // The bubble has had no parent since CustomerIsWaiting, and a parentless object would not go
    // when LeftParking destroys the car.
    if (SceneObject* b = bubble.Get(); b && guy) b->SetParent(guy->gameObject(), true);
    StartEngineShake();
    pathCounter = 0;
    doMoveVehicleFromParking = true;
    vehicleIsParked = false;
}

void AICar::Describe(TypeBuilder<AICar>& t) {
    t.Name("AICar")
        .Field("t_rotationPoint", &AICar::t_rotationPoint)
        .Field("mesh", &AICar::mesh)
        .Field("_collider", &AICar::_collider)
        .Field("navmeshObject", &AICar::navmeshObject)
        .Field("moneyPrefab", &AICar::moneyPrefab)
        .Field("customer", &AICar::customer)
        .Field("bubble", &AICar::bubble)
        .Field("pending", &AICar::pending)
        .Field("done", &AICar::done)
        .Field("checkmark", &AICar::checkmark)
        .Field("helperPos", &AICar::helperPos)
        .Field("itemSpriteRend", &AICar::itemSpriteRend)
        .Field("text_amount", &AICar::text_amount)
        .Field("text_itemName", &AICar::text_itemName)
        .Field("_enterRoute", &AICar::_enterRoute)
        .Field("_exitRoute", &AICar::_exitRoute)
        .Field("doMoveVehicleToParking", &AICar::doMoveVehicleToParking)
        .Field("doMoveVehicleFromParking", &AICar::doMoveVehicleFromParking)
        .Field("giveMoney", &AICar::giveMoney)
        .Field("vehicleIsParked", &AICar::vehicleIsParked)
        .Field("pathCounter", &AICar::pathCounter)
        .Field("itemAmount", &AICar::itemAmount)
        .Field("itemName", &AICar::itemName);
    // ReceiveCandyComplete must keep this exact name, the string CompleteOrder passes to Invoke.
    t.Op("ReceiveCandyComplete", &AICar::ReceiveCandyComplete)
        .Op("CustomerIsWaiting", &AICar::CustomerIsWaiting)
        .Op("CustomerIsReadyToLeave", &AICar::CustomerIsReadyToLeave);
}

}  // namespace sf
