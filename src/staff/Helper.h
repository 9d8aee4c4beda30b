#pragma once
// A hired helper: restocks shelves on its own. Its object is tagged
// "Helper" (never "Player": no tutorial trigger, pickup offer, cash bundle,
// buy point or billing desk takes it for the player) and carries its own
// stack (a PlayerManager, the carrier role), so products in machine slots
// jump onto it as onto the player, but only those named by the stack's
// currentItemName, and its stack empties itself into a trash bin it enters.
//
// The cycle, told as the flags:
//   FindShelf         the first shelf below half its capacity (integer
//                     half) with a product waiting for it in a slot: walk
//                     to that slot (canCheck); none: look again in 2 s
//   at the slot       once the stack holds minimumItemPlayerCarry, walk to
//                     the shelf's HelperPos (checkReachedShelf); fewer:
//                     wait, products keep jumping on
//   at the shelf      stocking runs while the zones overlap; after 1 s
//   FindNextShelf     the first shelf of the bottom product's kind with
//                     room takes the leftovers (checkReachedShelf); none:
//                     the whole stack goes into the trash bin; an empty
//                     stack looks for work again after 0.5 s
// Stocking: every physics step in a "Shelf" zone with room, the topmost
// product of the shelf's kind moves onto it and the stack closes up.
//
// Capacity and walking speed come from the station's upgrades
// (a_OnBuyCapacity, a_OnBuySpeed, heard while enabled) and are saved under
// the station's srNo (HelperKeys), so every helper of the station, and one
// created later, shares them. A helper lives as long as its scene.
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Animator;
class FoodPlaceManager;
class HelperSpawner;
class NavAgent;
class PlayerManager;

class Helper : public Component {
  public:
    static constexpr float kFindShelfRetrySeconds = 2.0f;
    static constexpr float kNextShelfDelaySeconds = 1.0f;
    static constexpr float kFindShelfDelaySeconds = 0.5f;

    // ---- set in the template ----
    Ref<Transform> itemCollectPos;  // the base of the carried stack (the stack's marker)
    Ref<Animator> anim;             // bool "Run"
    Ref<NavAgent> agent;
    Ref<PlayerManager> _PlayerManager;  // the carried stack

    // ---- run time ----
    Vec3 initialItemCollectPos;            // itemCollectPos's local position when started
    bool removedAnyItem = false;           // a product went onto a shelf in this physics step
    bool canCheck = true;                  // at (or on the way to) a slot: leave once loaded
    bool checkReachedShelf = false;        // on the way to a shelf or the bin: decide on arrival
    Ref<Transform> targetShelfPos;         // HelperPos of the shelf it works for
    Ref<Transform> trashBin;               // the first object tagged "TrashBin"
    std::vector<Ref<SceneObject>> shelfs;  // the "Shelf" objects of the last search
    Ref<HelperSpawner> helperSpawner;      // the station that made it; set right after creation

    // Its own stack and agent when the template names none.
    void Awake() override;
    // Subscribes to the station's two upgrade slots / unsubscribes.
    void OnEnable() override;
    void OnDisable() override;
    // The bin, the saved capacity and speed, the stack's base, then FindShelf.
    void Start() override;
    // Arrival decisions and the "Run" flag.
    void Update() override;
    // Stocking a shelf whose zone it stands in.
    void OnTriggerStay(Collider* other) override;

    // The station's saved capacity and speed, once the station is known:
    // the station applies them as it makes the helper (so an upgrade heard
    // before Start builds on them), Start for a helper made otherwise.
    void ApplySavedValues();

    // Adds to the stack's capacity and saves it (srNo + "CapacityVal").
    void IncreaseCapacity(int increaseVal);
    // Adds to the walking speed, saves it (srNo + "SpeedVal") and saves its
    // whole-number part as the shop's speed level.
    void IncreaseSpeed(int increaseVal);

    // The two decisions, also run as delayed calls by name.
    void FindShelf();
    void FindNextShelf();

    // The shared arrival test of the agent; false without an agent (a
    // helper that cannot walk never counts as arrived anywhere).
    bool ReachedDestinationOrGaveUp() const;

    static void Describe(TypeBuilder<Helper>& t);

  private:
    // Walks to `target` and sets canCheck; false when the agent cannot go
    // there (off the navigation mesh), leaving the flags as they were.
    bool Goto(const Transform* target);
    bool WalkTo(Vec3 position);
    void SetAnimation();

    bool savedApplied_ = false;
    bool cannotWalkLogged_ = false;
    bool noBinLogged_ = false;
};

}  // namespace sf
