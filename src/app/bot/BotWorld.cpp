/*
 * Reads the live scene into a BotWorld, the snapshot from which the bot's rules decide. Observe
 * calls one helper for each kind of thing, and each helper leaves out what is of no use now, such
 * as disabled machines or points already bought. The player comes first because the value of a
 * note and the skin shop view depend on it, and the way to the next shop is read after the buy
 * points because it can remove one. The views hold raw pointers into the scene, so they are good
 * only while those objects exist. Distances ignore height throughout.
 */
#include "app/bot/BotWorld.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/headless/ObservedGame.h"
#include "app/headless/StickWalker.h"
#include "customers/BillingDesk.h"
#include "customers/Customer.h"
#include "customers/CustomerPoints.h"
#include "customers/MoneyBundleArea.h"
#include "drivethru/AICar.h"
#include "drivethru/CandyScriptable.h"
#include "drivethru/DeliveryBoySpawner.h"
#include "drivethru/DeliveryBoyUpgrade.h"
#include "flow/pickups/PickupDetector.h"
#include "flow/tutorial/CandyShopSequenceManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "production/ItemSpawnerManager.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyPoint.h"
#include "shops/CheckShopUnlockStatus.h"
#include "shops/StoreLoader.h"
#include "shops/StoreSceneLoader.h"
#include "skins/PlayerSkin.h"
#include "skins/ShopManager.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "truck/TruckStartTable.h"

namespace sf::app {
namespace {

// Scene tags, and one object name (kCashierSpot, looked up below a desk). Cash stacks, bins, cars
// and staff pads are found through these strings alone, so they must match the scene exactly.
constexpr const char* kCashStackTag = "MoneyStackCollider";
constexpr const char* kCashierSpot = "CashierMat";
constexpr const char* kTrashBinTag = "TrashBin";
constexpr const char* kCarTag = "DeliveryTruck";
constexpr const char* kStaffPadTag = "DeliveryBoyUpgrade";

// Counts only refs that still resolve, so entries whose object is gone do not inflate the number
// as the size of the list would.
template <class T>
int LiveCount(const std::vector<Ref<T>>& refs) {
    return static_cast<int>(
        std::count_if(refs.begin(), refs.end(), [](const Ref<T>& r) { return r.Get(); }));
}

PlayerView ObservePlayer(const Scene& scene) {
    PlayerView v;
    v.object = StickWalker::FindPlayer(scene);
    v.stack = v.object ? v.object->GetComponent<PlayerManager>() : nullptr;
    // Without a stack component the view may still have its object, but it carries nothing and
    // keeps its default capacity.
    if (!v.stack) return v;
    v.capacity = v.stack->maxItemPlayerCarry;
    for (const Ref<Item>& item : v.stack->collectedItem)
        if (const Item* i = item.Get()) {
            v.carried.push_back(i->itemName);
            // Garbage is counted in addition to being listed, so `garbage` is a part of `carried`
            // and not a separate pile.
            v.garbage += i->isGarbageItem ? 1 : 0;
        }
    return v;
}

float CashPerNote(const SceneObject* player) {
    const Player* p = player ? player->GetComponent<Player>() : nullptr;
    // At least 1, which rules out a division by zero. If a bundle paid 20 and were counted in 4
    // notes, each note would be worth 5; without a Player component one note stands for the whole
    // bundle.
    const float perPayment = p ? std::max(1.0f, p->numberOfBundlesToCount) : 1.0f;
    return static_cast<float>(Player::kCashPerBundle) / perPayment;
}

SlotView ObserveSlot(ItemSpawner& slot) {
    // The slot's own item name stands in until a product exists, so an empty slot still tells what
    // the machine makes.
    SlotView v{&slot, slot.gameObject(), slot.ItemName(), false};
    if (SceneObject* product = slot.itemObj.Get()) {
        if (const Item* item = product->GetComponent<Item>()) {
            // Once there is a product, its own name wins over the slot's, and only then can the
            // slot be ready.
            v.product = item->itemName;
            v.ready = item->CanBePickedUp() && !product->IsDestroyed();
        }
    }
    return v;
}

MachineView ObserveMachine(ItemSpawnerManager& machine) {
    MachineView v{&machine, machine.gameObject(), {}};
    std::vector<ItemSpawner*> slots;
    for (const Ref<ItemSpawner>& s : machine.Slots())
        if (ItemSpawner* slot = s.Get(); slot && slot->isActiveAndEnabled()) slots.push_back(slot);
    // Before its Start a machine has not listed its slots yet.
    if (slots.empty()) slots = machine.gameObject()->GetComponentsInChildren<ItemSpawner>();
    // Slots with nothing ready are kept as well, because MachineView::Makes has to find the
    // product while it is still being made.
    for (ItemSpawner* slot : slots) v.slots.push_back(ObserveSlot(*slot));
    return v;
}

// A customer that holds a standing point and still wants a product waits
// for the shelf that point belongs to.
void CountWaitingCustomers(const Scene& scene, std::vector<ShelfView>& shelves) {
    for (const Customer* c : scene.FindObjectsOfType<Customer>()) {
        const CustomerPoints* point = c->customerPoints.Get();
        if (!c->canCollect || !point) continue;
        // Searches upwards, since the standing point may sit several levels below its shelf.
        const FoodPlaceManager* shelf =
            point->gameObject()->GetComponentInParent<FoodPlaceManager>();
        // A customer whose point belongs to no listed shelf, for example a disabled one, is not
        // counted anywhere.
        for (ShelfView& s : shelves)
            if (s.shelf == shelf) ++s.waiting;
    }
}

std::vector<ShelfView> ObserveShelves(const Scene& scene) {
    std::vector<ShelfView> out;
    for (FoodPlaceManager* shelf : scene.FindObjectsOfType<FoodPlaceManager>()) {
        if (!shelf->enabled()) continue;
        // The larger of the two figures is used: a capacity of 6 with 8 shelf positions gives 8
        // places.
        const int places =
            std::max(shelf->collectFoodCapacity, static_cast<int>(shelf->shelfPos.size()));
        out.push_back({shelf, shelf->gameObject(), shelf->shelfFoodName,
                       LiveCount(shelf->collectedItems), places, 0});
    }
    // Has to run after the list is complete: it matches customers to shelves already in it and
    // raises the `waiting` counts that start at 0 above.
    CountWaitingCustomers(scene, out);
    return out;
}

DeskView ObserveDesk(BillingDesk& desk) {
    DeskView v;
    v.desk = &desk;
    v.object = desk.gameObject();
    SceneObject* mat = v.object->Find(kCashierSpot);
    // Falls back to the desk when the mat is missing or hidden, so standSpot is never null and
    // Idle and Serve can use it unchecked.
    v.standSpot = mat && mat->activeInHierarchy() ? mat : v.object;
    v.toServe = CustomersToServe(desk);
    v.waitingAtCounter = WaitsAtCounter(desk);
    return v;
}

// Shared by BuyPoint and BuyParkingSlot, so any type used here needs the same members: enabled,
// onCash, IsUnlocked, gameObject and purchaseAmount.
template <class Kind>
std::vector<BuyPointView> ObserveBuyPoints(const Scene& scene) {
    std::vector<BuyPointView> out;
    for (Kind* bp : scene.FindObjectsOfType<Kind>()) {
        if (!bp->enabled() || !bp->onCash || bp->IsUnlocked() || bp->gameObject()->IsDestroyed())
            continue;
        // The rules read purchaseAmount as what is still to be paid, comparing it with the wallet.
        out.push_back({bp, bp->gameObject(), bp->purchaseAmount});
    }
    return out;
}

std::vector<CarView> ObserveCars(const Scene& scene) {
    std::vector<CarView> out;
    for (SceneObject* o : scene.FindAllWithTag(kCarTag)) {
        AICar* car = o->GetComponent<AICar>();
        if (!car || !car->isActiveAndEnabled() || o->IsDestroyed()) continue;
        SceneObject* spot = car->helperPos.Get();
        // The candy asset's name takes precedence, and the car's own itemName serves only when no
        // asset is set.
        const std::string product = car->_candy ? car->_candy->itemName : car->itemName;
        // Cars still driving are listed too, so a reader has to check the parked state. Without a
        // helper position the car itself is the place to go.
        out.push_back({car, o, spot ? spot : o, product, car->itemAmount, car->vehicleIsParked});
    }
    return out;
}

std::vector<StaffPadView> ObserveStaffPads(const Scene& scene) {
    std::vector<StaffPadView> out;
    for (SceneObject* zone : scene.FindAllWithTag(kStaffPadTag)) {
        const DeliveryBoyUpgrade* pad = zone->GetComponent<DeliveryBoyUpgrade>();
        SceneObject* window = pad ? pad->window.Get() : nullptr;
        // The spawner is looked for on the pad's window first, then among everything below it,
        // including inactive children, as the window may be closed.
        DeliveryBoySpawner* spawner = window ? window->GetComponent<DeliveryBoySpawner>() : nullptr;
        if (window && !spawner) {
            const auto inside = window->GetComponentsInChildren<DeliveryBoySpawner>(true);
            if (!inside.empty()) spawner = inside.front();
        }
        // The pad is listed even when no spawner was found, so users must expect null here.
        out.push_back({zone, spawner});
    }
    return out;
}

}  // namespace

int PlayerView::Carrying(const std::string& product) const {
    return static_cast<int>(std::count(carried.begin(), carried.end(), product));
}

// Says what the machine can produce, not what is ready: a slot without a product matches by its
// own item name.
bool MachineView::Makes(const std::string& product) const {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const SlotView& s) { return s.product == product; });
}

int MachineView::Ready(const std::string& product) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](const SlotView& s) {
        return s.ready && s.product == product;
    }));
}

namespace {

TutorialView ObserveTutorial(const Scene& scene) {
    TutorialView v;
    const CandyShopSequenceManager* tutorial = scene.FindObjectOfType<CandyShopSequenceManager>();
    // A scene without a tutorial gives an empty view: no pointer and no message.
    if (!tutorial) return v;
    SceneObject* pointer = tutorial->obj_pointer.Get();
    if (pointer && pointer->activeInHierarchy()) {
        v.pointer = pointer;
        v.place = pointer->position();
    }
    const SceneObject* panel = tutorial->panel_instruction.Get();
    const Text* text = tutorial->text_instruction.Get();
    // Text is passed on only while its panel is visible, so an instruction left in a hidden panel
    // does not count as a current one.
    if (panel && panel->activeInHierarchy() && text) v.message = text->text;
    return v;
}

std::vector<PickupView> ObservePickups(const Scene& scene) {
    std::vector<PickupView> pickups;
    for (PickupDetector* d : scene.FindObjectsOfType<PickupDetector>())
        if (d->gameObject()->activeInHierarchy()) pickups.push_back({d->gameObject()});
    return pickups;
}

std::vector<TrashView> ObserveTrash(const Scene& scene) {
    std::vector<TrashView> trash;
    for (Item* item : scene.FindObjectsOfType<Item>()) {
        SceneObject* o = item->gameObject();
        if (item->isGarbageItem && item->CanBePickedUp() && !o->IsDestroyed() && o->activeInHierarchy())
            trash.push_back({o});
    }
    return trash;
}

// The shop after `scene` along the road, or "".
std::string NextShopAfter(std::string_view scene) {
    const auto& shops = observed::kShops;
    // Stopping one short keeps shops[i + 1] in range. The last shop and a scene not in the table
    // both end at the empty string.
    for (size_t i = 0; i + 1 < std::size(shops); ++i)
        if (shops[i].scene == scene) return std::string(shops[i + 1].scene);
    return "";
}

WayOnView ObserveWayOn(const Scene& scene) {
    WayOnView v;
    v.nextShop = NextShopAfter(scene.name());
    const std::vector<std::string>& built = scene.world().scenes().BuildList();
    // The last shop has no successor, so the empty name is ruled out before the build list is
    // searched.
    v.nextShopBuilt =
        !v.nextShop.empty() && std::find(built.begin(), built.end(), v.nextShop) != built.end();
    const std::optional<TruckStart> start = TruckStartFor(scene.name());
    // A scene without a truck start entry counts as reached by road; only the BothSectionsBack
    // controls rule it out.
    v.byRoad = !start || start->controls != TruckStart::Controls::BothSectionsBack;
    for (StoreSceneLoader* loader : scene.FindObjectsOfType<StoreSceneLoader>())
        if (loader->isActiveAndEnabled() && loader->CanLoad()) {
            // The first loader that is active and able to load is taken; the others are not looked
            // at.
            v.zone = loader->gameObject();
            break;
        }
    // The search includes inactive loaders, so hasMap tells that the scene has a map at all, while
    // `map` is set only if one is usable now. With several active ones the last found stays.
    for (StoreLoader* loader : scene.FindObjectsOfType<StoreLoader>(true)) {
        v.hasMap = true;
        if (loader->isActiveAndEnabled()) v.map = loader->gameObject();
    }
    // The gate whose bought object is the pad (a shop panel's rows are gates too).
    for (const CheckShopUnlockStatus* gate : scene.FindObjectsOfType<CheckShopUnlockStatus>()) {
        // Both refs may be empty, and a gate counts only if the object it unlocks carries a
        // StoreSceneLoader.
        const SceneObject* pad = gate->objToUnlock.Get();
        const BuyPoint* point = gate->_buyPoint.Get();
        if (pad && point && pad->GetComponent<StoreSceneLoader>()) v.buyPoint = point->gameObject();
    }
    return v;
}

}  // namespace

// Length on the ground plane. From (0, 5, 0) to (3, 0, 4) it is 5, since the height difference is
// set to 0 first.
float FlatDistance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    d.y = 0;
    return d.Length();
}

static SkinShopView ObserveSkinShop(const Scene& scene, const SceneObject* player) {
    SkinShopView v;
    SceneObject* button = scene.FindObject(SkinShopView::kButton);
    const ShopManager* shop = scene.FindObjectOfType<ShopManager>(true);
    // The button is reported only when it can be seen and a shop exists, whereas the prices below
    // are read even while the button is hidden.
    if (button && button->activeInHierarchy() && shop) v.button = button;
    if (shop) v.prices = shop->prices;
    if (const PlayerSkin* look = player ? player->GetComponent<PlayerSkin>() : nullptr)
        v.worn = look->worn;
    return v;
}

BotWorld BotWorld::Observe(const Scene& scene) {
    BotWorld w;
    w.player = ObservePlayer(scene);
    // With no CoinsManager in the scene the wallet keeps its default.
    if (const CoinsManager* wallet = scene.FindObjectOfType<CoinsManager>())
        w.wallet = wallet->collectedMoney;
    w.cashPerNote = CashPerNote(w.player.object);
    for (ItemSpawnerManager* m : scene.FindObjectsOfType<ItemSpawnerManager>())
        if (m->enabled()) w.machines.push_back(ObserveMachine(*m));
    w.shelves = ObserveShelves(scene);
    for (BillingDesk* d : scene.FindObjectsOfType<BillingDesk>())
        if (d->enabled()) w.desks.push_back(ObserveDesk(*d));
    // Stacks without the cash tag are left out. Tagged ones are listed even when empty, so the
    // cash rules have to test `notes` themselves.
    for (MoneyStackManager* s : scene.FindObjectsOfType<MoneyStackManager>())
        if (s->gameObject()->CompareTag(kCashStackTag))
            w.cash.push_back({s, s->gameObject(), NotesOn(*s)});
    for (MoneyBundleArea* a : scene.FindObjectsOfType<MoneyBundleArea>()) {
        const MoneyStackManager* stack = a->_stackManager.Get();
        const int notes = stack ? NotesOn(*stack) : 0;
        // Bundles with no notes left are dropped here, unlike cash stacks, so TakeBundle needs to
        // check only the cooldown.
        if (a->enabled() && notes > 0) w.bundles.push_back({a, a->gameObject(), notes});
    }
    w.buyPoints = ObserveBuyPoints<BuyPoint>(scene);
    w.parkingSlots = ObserveBuyPoints<BuyParkingSlot>(scene);
    w.cars = ObserveCars(scene);
    w.staffPads = ObserveStaffPads(scene);
    w.trashBins = scene.FindAllWithTag(kTrashBinTag);
    w.trash = ObserveTrash(scene);
    w.tutorial = ObserveTutorial(scene);
    w.pickups = ObservePickups(scene);
    for (const PerkStation& station : {PerkStation::StaffRoom(), PerkStation::Upgrades()})
        for (SceneObject* zone : scene.FindAllWithTag(station.zoneTag))
            w.stations.push_back({zone, station});
    w.wayOn = ObserveWayOn(scene);
    w.skinShop = ObserveSkinShop(scene, w.player.object);
    // Needs both buyPoints and wayOn to be filled. While the road leads nowhere, its buy point is
    // removed, so that Buy does not spend on it and CollectCash does not save for it.
    if (!w.wayOn.leadsOn())
        std::erase_if(w.buyPoints,
                      [&](const BuyPointView& b) { return b.object == w.wayOn.buyPoint; });
    return w;
}

// Without a player every distance is 0, so comparisons by distance tie and Pick keeps the first in
// world order.
float BotWorld::DistanceTo(const SceneObject& o) const {
    return player.object ? FlatDistance(o.position(), player.object->position()) : 0;
}

int CustomersToServe(const BillingDesk& desk) {
    // The first queue place serves as the counter, and it is null when the desk has no queue or
    // that place is gone.
    const Transform* counter = desk.billingQue.empty() ? nullptr : desk.billingQue.front().Get();
    float reach = 0;
    for (const Ref<Transform>& place : desk.billingQue)
        if (place && counter)
            reach = std::max(reach, FlatDistance(place->position(), counter->position()));
    // The queue reaches as far as its farthest place, plus some slack. With places 0, 1.5 and 3
    // from the counter, a customer at 3 is in line, while one beyond 3 plus the slack is still on
    // the way.
    reach += kQueueSlack;
    int n = 0;
    for (const Ref<Customer>& c : desk.customersForBilling) {
        const Customer* customer = c.Get();
        if (!customer || customer->gameObject()->IsDestroyed()) continue;
        // The customer being checked out is left out once the desk has taken the product, as
        // nothing more is needed from the cashier for that one.
        if (desk.currentCustomer == customer && !WaitsAtCounter(desk)) continue;
        // Without a counter there is nothing to measure from, so every remaining customer counts.
        if (!counter ||
            FlatDistance(customer->transform()->position(), counter->position()) <= reach)
            ++n;
    }
    return n;
}

// The checkout begins by taking the product from the customer's hand.
bool WaitsAtCounter(const BillingDesk& desk) {
    return desk.customer && desk.currentCustomer && !desk.tempItem;
}

// Drops to 0 when the last note is gone even if dead refs remain in the list, which the checks in
// the collecting tasks rely on to finish.
int NotesOn(const MoneyStackManager& stack) {
    return LiveCount(stack.money);
}

// Looks at price alone, so the point may be beyond the wallet or cooling down. On equal prices the
// first one stays, and with no points the result is null.
const BuyPointView* BotWorld::CheapestBuyPoint() const {
    const BuyPointView* best = nullptr;
    for (const BuyPointView& b : buyPoints)
        if (!best || b.remaining < best->remaining) best = &b;
    return best;
}

bool BotWorld::CarWaits() const {
    return std::any_of(cars.begin(), cars.end(), [](const CarView& c) { return c.Waiting(); });
}

}  // namespace sf::app
