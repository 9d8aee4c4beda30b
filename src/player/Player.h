#pragma once
// The player's work by walking: the rules run for the trigger zones the
// player's zone enters, stays in (each physics step) and leaves. Every rule
// of a kind is tried for every zone, in a fixed order; a zone matches at
// most one rule of a kind because each looks for its own tag or component.
//
//   enter / leave   buy point ("BuyPoint"), parking-slot buy point
//                   ("BuyParkingSlot"), helper station ("HelperSpawner"),
//                   player upgrade ("PlayerUpgrade"), drive-thru staff
//                   ("DeliveryBoyUpgrade"), and on entering only the shop
//                   portal (StoreSceneLoader)
//   stay            shelf stocking (FoodPlaceManager), the hand-over to a
//                   parked drive-thru car ("DeliveryTruck"), cash
//                   collection ("MoneyStackCollider")
//
// Shelf stocking moves at most one matching item per physics step, the
// topmost first; the rest of the stack closes its gaps at once. Cash
// collection takes a whole stack in one step: the notes fly to where the
// player stands, and every numberOfBundlesToCount landed notes pay 5 into
// the wallet (a partial group carries over to the next stack).
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "state/CoinsManager.h"

namespace sf {

class FoodPlaceManager;
class MoneyStackManager;

class Player : public Component {
public:
    static constexpr int kCashPerBundle = 5;

    Ref<PlayerController> _controller;
    Ref<PlayerManager> _PlayerManager;  // the player's carried stack
    // Landed notes that make one payment into the wallet (a whole number;
    // values below 1 pay for every note).
    float numberOfBundlesToCount = 0;

    // The wallet, found by type.
    void Start() override;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    int CashRegisterCollection() const { return cashRegisterCollection; }

    static void Describe(TypeBuilder<Player>& t);

private:
    // ---- staying rules ----
    void StockShelf(SceneObject& zone);
    void CollectCash(SceneObject& zone);

    // One item of the stack onto the shelf; false when none matches.
    bool PlaceOneItem(PlayerManager& stack, FoodPlaceManager& shelf);
    void TellCustomerPhase();
    void NoteCollected(SceneObject* note);

    Ref<CoinsManager> coinsManager;
    bool removedAnyFood = false;     // this step took an item out of the stack
    int cashRegisterCollection = 0;  // notes since the last payment; not saved
};

}  // namespace sf
