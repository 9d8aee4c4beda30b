#pragma once
// A drive-thru car, made inactive by the ParkingManager, which gives it its
// routes and order before activating it. Its life:
//   entering   engine shake, driving the enter route point by point
//   parked     the passenger (an inactive child until now) walks out
//   waiting    vehicleIsParked: the bubble shows the product and the amount
//              missing, the "DeliveryTruck" zone takes products, and
//              navmeshObject blocks the parking place for walkers
//   complete   the last accepted product has landed: checkmark, 2 s, the
//              bubble shrinks away, the passenger walks back, the car asks
//              the manager to be paid (twelve notes, once)
//   leaving    engine shake, driving the exit route; on its last point the
//              next car for the same place is made at the spawn point in
//              the same frame, and this one is destroyed
// Space (debug) sends every car along its enter route again.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/TweenHandle.h"

namespace sf {

struct CandyScriptable;
class Collider;
class DeliveryGuy;
class Item;
class MoneyStackManager;
class SpriteRenderer;
class Text3D;
class VehicleRoute;

class AICar : public Component {
  public:
    static constexpr int kNotesPerPayment = 12;
    static constexpr float kCompleteDelaySeconds = 2;

    // ---- set in the template ----
    Ref<Transform> t_rotationPoint;  // turns to each point's heading
    Ref<Transform> mesh;             // the body; shakes while the engine runs
    Ref<Collider> _collider;         // the "DeliveryTruck" zone, on while waiting
    Ref<SceneObject> navmeshObject;  // a navigation obstacle, on while waiting
    Prefab moneyPrefab;              // a cash note
    Ref<DeliveryGuy> customer;       // the passenger
    Ref<SceneObject> bubble;         // the order bubble (a child of the passenger)
    Ref<SceneObject> pending;        // the bubble's "waiting" look
    Ref<SceneObject> done;           // its "served" look
    Ref<Transform> checkmark;        // grows when the order is complete
    Ref<Transform> helperPos;        // where the drive-thru helper serves this car
    Ref<SpriteRenderer> itemSpriteRend;
    Ref<Text3D> text_amount;  // the amount still missing
    // Optional: the ordered product's name, for a picture that may not say
    // which product it is (art-less sprites are plain colours).
    Ref<Text3D> text_itemName;

    // ---- run time ----
    Ref<VehicleRoute> _enterRoute;
    Ref<VehicleRoute> _exitRoute;
    const CandyScriptable* _candy = nullptr;  // owned by the asset library
    bool doMoveVehicleToParking = false;
    bool doMoveVehicleFromParking = false;
    bool giveMoney = false;
    bool vehicleIsParked = false;  // the passenger waits; products are taken
    int pathCounter = 0;           // the route point being driven to
    int itemAmount = 0;            // products still missing
    std::string itemName;
    TweenHandle _tween;  // the bubble's current punch

    void Start() override;
    void Update() override;

    // Takes one product of the order while any is missing (else refuses it
    // without effect): the amount drops at once, the product jumps to the
    // car and is destroyed on landing. The order completes when the last
    // product still in the air has landed with nothing missing. The caller
    // removes the product from its own stack.
    void ReceiveCandy(Item* item);
    // Twelve notes onto `stack`, at most once in the car's life.
    void PayMoney(MoneyStackManager* stack);
    void CustomerIsWaiting();
    void CustomerIsReadyToLeave();
    // Called by name 2 s after the order completes.
    void ReceiveCandyComplete();

    bool OrderComplete() const { return orderComplete_; }

    static void Describe(TypeBuilder<AICar>& t);

  private:
    void StartEngineShake();
    void StopEngineShake();
    void AssignOrder();
    // One step along `route`; true when this step reached its last point.
    bool Drive(VehicleRoute* route);
    void TurnTo(const Transform& point, float seconds);
    void EnteredParking();
    void LeftParking();
    void CandyLanded(Item* item);
    void CompleteOrder();
    void ShowAmount();

    int inFlight_ = 0;  // accepted products not yet landed
    bool orderComplete_ = false;
};

}  // namespace sf
