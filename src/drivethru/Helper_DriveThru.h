#pragma once
// The drive-thru helper, made from the ParkingManager's deliveryGuyPrefab at
// its t_spawnPoint. It serves parked cars on its own. Its object is tagged
// "Helper" (like the shelf helpers: nothing that looks for the player takes
// it for one) and carries its own stack (a PlayerManager, the carrier
// role). It has no Helper component, so any product it touches jumps onto
// its stack while there is room, of whatever kind; entering the storage
// trash bin's zone empties the stack. Stack and walking speed are the
// template's: it takes no upgrades.
//
// The cycle, told as the flags:
//   FindShelf        the first "DeliveryTruck" car (search order) that is
//                    parked and misses products, whose product waits in a
//                    machine slot: walk to that slot (canCheck); none:
//                    look again in 2 s
//   at the slot      once the stack holds minimumItemPlayerCarry, walk to
//                    the car's helperPos (checkReachedTruck)
//   at the car       hand-over runs while the zones overlap (also on the
//                    way); on arrival, leftovers go to the storage trash
//                    bin (goToTrashbin), then to the waiting place
//   waiting place    the manager's t_spawnPoint; FindShelf after 2 s
//
// A car that stops waiting while the helper works for it (served by the
// player, gone and destroyed) ends that errand at once: whatever the helper
// carries counts as leftovers, as on arrival at the car.
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AICar;
class Animator;
class NavAgent;
class ParkingManager;
class PlayerManager;

class Helper_DriveThru : public Component {
  public:
    static constexpr float kFindShelfRetrySeconds = 2.0f;

    // ---- set in the template ----
    Ref<PlayerManager> _PlayerManager;
    Ref<NavAgent> agent;
    Ref<Animator> anim;  // bool "Run"

    // ---- run time ----
    std::vector<Ref<SceneObject>> deliveryTrucks;  // the "DeliveryTruck" objects of the last search
    Ref<Transform> targetCarPos;                   // helperPos of the car being served
    Ref<Transform> storageTrashBin;                // the first object tagged "StorageTrashBin"
    bool canCheck = false;                         // at (or on the way to) a slot
    bool checkReachedTruck = false;                // on the way to the car
    bool goToTrashbin = false;                     // on the way to the storage trash bin
    bool removedAnyFood = false;                   // a product went to a car in this physics step
    Ref<ParkingManager> _manager;

    // Its own stack and agent when the template names none.
    void Awake() override;
    // The manager, the storage trash bin, then FindShelf.
    void Start() override;
    // Arrival decisions and the "Run" flag.
    void Update() override;
    // Hand-over to a waiting car whose zone it stands in.
    void OnTriggerStay(Collider* other) override;

    // Chooses a car and a slot (also run as a delayed call by name).
    void FindShelf();

    static void Describe(TypeBuilder<Helper_DriveThru>& t);

  private:
    bool Arrived() const;
    bool TargetWaits() const;
    int Carried() const;
    bool WalkTo(const Transform* target);
    // Done with the car: leftovers to the bin, else the waiting place.
    void LeaveCar();
    bool GoToTrashBin();
    void GoToWaitingPlace();
    void SetAnimation();

    Ref<AICar> targetCar_;  // the car targetCarPos belongs to
    bool noBinLogged_ = false;
    bool cannotWalkLogged_ = false;
};

}  // namespace sf
