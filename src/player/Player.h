#pragma once
// The player's work by walking. The player's zone runs the rules of
// ZoneRuleTable (player/ZoneRules.h, which lists them in their order) for
// every zone it enters, stays in and leaves; the table sits on the player's
// scene object as a ZoneRules component. Two of the rules are the player's
// own (RegisterPlayerZoneRules puts them in the table):
//
// Shelf stocking moves at most one matching item per physics step, the
// topmost first; the rest of the stack closes its gaps at once. Cash
// collection takes a whole stack in one step: the notes fly to where the
// player stands, and every numberOfBundlesToCount landed notes pay 5 into
// the wallet (a partial group carries over to the next stack).
//
// The player also buys its own upgrades (PlayerUpgrades.cpp), bound to the
// buttons of the upgrade window: one more carrying place, or one more unit
// of walking speed, for cash or for a rewarded video. Each purchase raises
// the next price of that upgrade by 100. Capacity, walking speed and both
// prices are saved per shop (the active scene's name, PlayerUpgradeKeys)
// and loaded when started. A purchase does not check its limit: the
// window (PlayerUpgradeHandler) takes its buttons away once a row is full.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "state/CoinsManager.h"

namespace sf {

class FoodPlaceManager;
class ZoneRules;
class ZoneRuleTable;

class Player : public Component {
public:
    static constexpr int kCashPerBundle = 5;

    Ref<PlayerController> _controller;
    Ref<PlayerManager> _PlayerManager;  // the player's carried stack
    // Landed notes that make one payment into the wallet (a whole number;
    // values below 1 pay for every note).
    float numberOfBundlesToCount = 0;

    // ---- upgrades; the scene values are the first prices ----
    int playerCapacityBuyAmount = 0;  // price of the next carrying place
    int playerSpeedBuyAmount = 0;     // price of the next unit of speed
    Ref<Text> playerCapaciyText;      // shows playerCapacityBuyAmount
    Ref<Text> playerSpeedText;        // shows playerSpeedBuyAmount

    // The wallet, found by type, and the saved capacity and prices. Logs an
    // error when the object carries no ZoneRules.
    void Start() override;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    int CashRegisterCollection() const { return cashRegisterCollection; }

    // ---- upgrade purchases ----
    // With at least the price in the wallet: "Upgrade", the price leaves
    // the wallet, and the step follows; otherwise (or without a carried
    // stack, or a controller, to raise) nothing at all.
    void IncreasePlayerCapacity();
    void BuySpeed();
    // Through the rewarded-video gate; an earned video plays "Upgrade" and
    // makes the step for free, in a later frame on the main thread.
    void BuyCapacityOnVideo();
    void BuySpeedOnVideo();

    // ---- the player's own staying rules ----
    void StockShelf(SceneObject& zone);
    void CollectCash(SceneObject& zone);

    static void Describe(TypeBuilder<Player>& t);

private:
    using RuleKind = void (ZoneRuleTable::*)(Player&, SceneObject&) const;
    // Runs one kind of rule of the table on this object (found on first
    // use) for the zone of `other`; without a table zones do nothing.
    void RunRules(Collider* other, RuleKind kind);

    // One item of the stack onto the shelf; false when none matches.
    bool PlaceOneItem(PlayerManager& stack, FoodPlaceManager& shelf);
    void TellCustomerPhase();
    void NoteCollected(SceneObject* note);

    // ---- upgrades (PlayerUpgrades.cpp) ----
    static void DescribeUpgrades(TypeBuilder<Player>& t);
    void LoadUpgrades();
    // Plays "Upgrade" and takes `price` from the wallet, if it holds that much.
    bool PayForUpgrade(int price);
    // The video rewards: hand the step over to the main-thread queue.
    void BuyPlayerCapacityReward();
    void BuyPlayerSpeedReward();
    // One more carrying place, one more unit of walking speed: saved, the
    // next price raised by 100 and shown, the window's row told.
    void RaiseCapacity();
    void RaiseSpeed();

    Ref<CoinsManager> coinsManager;
    bool removedAnyFood = false;     // this step took an item out of the stack
    int cashRegisterCollection = 0;  // notes since the last payment; not saved
    Ref<ZoneRules> zoneRules;
};

}  // namespace sf
