#include "player/Player.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "player/ZoneRules.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "state/AudioManager.h"
#include "state/EnumHandler.h"
#include "state/MoneyStackManager.h"
#include "state/MoneyStackNotes.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr float kNoteJumpPower = 4;
constexpr float kNoteFlightSeconds = 0.4f;

SceneObject* ZoneOf(Collider* other) { return other ? other->gameObject() : nullptr; }
}  // namespace

void Player::Start() {
    LoadUpgrades();
    coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>();
    // A scene built without the table would leave the player walking
    // through shelves and cash stacks with no sign of why.
    if (!gameObject()->GetComponent<ZoneRules>())
        Log::Error("Player " + gameObject()->name() + ": no ZoneRules on its object; zones do nothing");
}

void Player::OnTriggerEnter(Collider* other) { RunRules(other, &ZoneRuleTable::Enter); }
void Player::OnTriggerStay(Collider* other) { RunRules(other, &ZoneRuleTable::Stay); }
void Player::OnTriggerExit(Collider* other) { RunRules(other, &ZoneRuleTable::Leave); }

void Player::RunRules(Collider* other, RuleKind kind) {
    SceneObject* zone = ZoneOf(other);
    if (!zone) return;
    if (!zoneRules) zoneRules = gameObject()->GetComponent<ZoneRules>();
    if (const ZoneRules* rules = zoneRules.Get()) (rules->table().*kind)(*this, *zone);
}

void Player::StockShelf(SceneObject& zone) {
    FoodPlaceManager* shelf = zone.GetComponent<FoodPlaceManager>();
    PlayerManager* stack = _PlayerManager.Get();
    if (!shelf || !stack || !shelf->HasRoom()) return;
    if (PlaceOneItem(*stack, *shelf)) removedAnyFood = true;
    if (removedAnyFood) {
        stack->Restack();
        removedAnyFood = false;
    }
}

// Top of the stack first; one item per physics step.
bool Player::PlaceOneItem(PlayerManager& stack, FoodPlaceManager& shelf) {
    if (!stack.PlaceOneOn(shelf)) return false;
    AudioManager::PlaySound(*this, "ItemPlace");
    TellCustomerPhase();
    return true;
}

// Repeats with every item placed until the first shop's customers have come.
void Player::TellCustomerPhase() {
    if (Prefs(*this).IsCustomerStartingPhaseDone() == "false" && Shared(*this).EnumHandler._shopType == ShopType::CandyShop)
        Shared(*this).CandyShopSequenceManager.a_OnCustomerStartingPhase.Raise();
}

void Player::CollectCash(SceneObject& zone) {
    if (!zone.CompareTag("MoneyStackCollider")) return;
    MoneyStackManager* stack = zone.GetComponent<MoneyStackManager>();
    if (!stack || stack->money.empty()) return;
    CollectMoneyStack(*stack, transform()->position(), kNoteJumpPower, kNoteFlightSeconds,
                      [self = Ref<Player>(this)](SceneObject* note) {
                          if (Player* player = self.Get())
                              player->NoteCollected(note);
                          else
                              Destroy(note);
                      });
    // Written at once, before the notes land: a restart now finds the stack empty.
    Prefs(*this).SetStoredMoney(stack->shopName, stack->stackID, 0);
}

void Player::NoteCollected(SceneObject* note) {
    ++cashRegisterCollection;
    // >= rather than ==: a count set below 1, or not a whole number, must
    // still pay instead of letting the counter run past it for ever.
    if (static_cast<float>(cashRegisterCollection) >= numberOfBundlesToCount) {
        cashRegisterCollection = 0;
        if (CoinsManager* wallet = coinsManager.Get()) wallet->AddMoney(kCashPerBundle);
    }
    AudioManager::PlaySound(*this, "MoneyCollect");
    Destroy(note);
}

void Player::Describe(TypeBuilder<Player>& t) {
    t.Name("Player")
        .Field("_controller", &Player::_controller)
        .Field("_PlayerManager", &Player::_PlayerManager)
        .Field("coinsManager", &Player::coinsManager)
        .Field("removedAnyFood", &Player::removedAnyFood)
        .Field("numberOfBundlesToCount", &Player::numberOfBundlesToCount)
        .Field("cashRegisterCollection", &Player::cashRegisterCollection);
    DescribeUpgrades(t);
}

}  // namespace sf
