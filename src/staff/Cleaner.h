#pragma once
// The cleaner hired for a video (made and sent home by TrashCleaner). Its
// object is tagged "Cleaner" and fills the carrier role: every piece of
// trash (or product still waiting in a slot) its zone touches jumps onto
// it, without a capacity or name test, and leaves the trash list.
//
// The round, told as the flags:
//   FindTrash       walk to the oldest listed trash (isPickingTrash);
//                   nothing listed: look again in 2 s
//   at the trash    carrying something: walk to the bin
//                   (checkReachedTrashBin); empty-handed (someone took
//                   it first): back to the spawn point, FindTrash in 2 s
//   bin zone        each carried piece, top first: "ItemPlace" and into
//                   the bin, where it is destroyed
//   at the bin      emptied: FindTrash in 1 s if trash is listed, else
//                   back to the spawn point and FindTrash in 2 s
// Pieces it passes on the way are taken as well, so it takes everything
// lying together before it goes to the bin. The decisions run only while
// currentTrashCarryAmt is below maxTrashAmount (a template switch; neither
// limits the load). "Run" follows the agent's remaining distance.
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "production/ItemCarrier.h"

namespace sf {

class Animator;
class NavAgent;
class TrashCleaner;

class Cleaner : public Component, public ItemCarrier {
  public:
    static constexpr float kRetrySeconds = 2.0f;      // nothing to fetch: look again
    static constexpr float kNextTrashSeconds = 1.0f;  // after the bin, more listed

    // ---- set in the template ----
    Ref<Transform> itemCollectPos;  // the base of the carried trash
    Ref<NavAgent> agent;
    Ref<Animator> anim;  // bool "Run"
    int maxTrashAmount = 0;
    int currentTrashCarryAmt = 0;

    // ---- run time ----
    std::vector<Ref<Item>> collectedItem;  // bottom first
    Vec3 initialItemCollectPos;            // itemCollectPos's local position when started
    Ref<TrashCleaner> _trashCleaner;       // the scene's
    Ref<Transform> trashBin;               // the first object tagged "TrashBin"
    bool isPickingTrash = false;           // walking to a piece of trash
    bool checkReachedTrashBin = false;     // walking to the bin

    // Its own agent when the template names none.
    void Awake() override;
    // The manager, the bin, the load's base, then FindTrash.
    void Start() override;
    void Update() override;
    // A "TrashBin" zone entered: everything carried goes in.
    void OnTriggerEnter(Collider* other) override;

    // Walks to the oldest listed trash; none: again in 2 s.
    void FindTrash();

    // ---- the carrier role ----
    Kind CarrierKind() const override { return Kind::Cleaner; }
    bool CanTake(const Item&) const override { return true; }
    std::vector<Ref<Item>>& CarriedItems() override { return collectedItem; }
    Transform* CarryMarker() const override { return itemCollectPos.Get(); }

    static void Describe(TypeBuilder<Cleaner>& t);

  private:
    bool Arrived() const;
    bool WalkTo(Vec3 position);
    void GoToWaitingPlace();
    void EmptyInto(Transform& bin);
    void SetAnimation();

    bool cannotWalkLogged_ = false;
};

}  // namespace sf
