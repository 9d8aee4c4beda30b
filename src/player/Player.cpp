#include "player/Player.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "progression/BuyPointZoneRule.h"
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

void Player::Start() { coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>(); }

void Player::OnTriggerEnter(Collider* other) {
    SceneObject* zone = ZoneOf(other);
    if (!zone) return;
    // Entering rules, in this order (each station adds its rule in its place):
    BuyPointZoneRule::Enter(*zone);  // 1. buy point ("BuyPoint")
    //   2. parking-slot buy point ("BuyParkingSlot")
    //   3. helper station ("HelperSpawner")
    //   4. player upgrade ("PlayerUpgrade")
    //   5. drive-thru staff ("DeliveryBoyUpgrade")
    //   6. shop portal (StoreSceneLoader), on entering only
}

void Player::OnTriggerStay(Collider* other) {
    SceneObject* zone = ZoneOf(other);
    if (!zone) return;
    StockShelf(*zone);
    // The hand-over of products to a parked drive-thru car ("DeliveryTruck")
    // runs here, between stocking and cash collection.
    CollectCash(*zone);
}

void Player::OnTriggerExit(Collider* other) {
    SceneObject* zone = ZoneOf(other);
    if (!zone) return;
    // Leaving rules, in the order of the entering rules 1 to 5 (the shop
    // portal has none).
    BuyPointZoneRule::Leave(*zone);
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
    if (!shelf.shelfTopTransform) return false;  // a shelf without places takes nothing
    std::vector<Ref<Item>>& items = stack.collectedItem;
    for (size_t i = items.size(); i-- > 0;) {
        Item* item = items[i].Get();
        if (!item || !shelf.Accepts(*item)) continue;
        shelf.AddItem(*item);
        AudioManager::PlaySound(*this, "ItemPlace");
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        TellCustomerPhase();
        return true;
    }
    return false;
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
}

}  // namespace sf
