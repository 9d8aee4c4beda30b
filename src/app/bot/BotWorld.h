#pragma once
// What the bot sees of the shop at one moment: read-only views of the
// player's stack, the wallet, the machines, shelves, billing desks, cash
// stacks, the money bundle, the buy points and parking-slot buy points,
// the drive-thru cars and the drive-thru staff pad. Everything is listed in
// scene hierarchy order (inactive objects left out), so two looks at the
// same state give the same lists and the planner's ties break the same way.
//
// The raw pointers are valid for the frame the world was observed in;
// whatever the bot keeps across frames it keeps as Ref<>.
#include <string>
#include <vector>

#include "app/bot/PerkWindow.h"
#include "platform/math/Vec3.h"

namespace sf {
class BillingDesk;
class AICar;
class BuyPointBase;
class CoinsManager;
class DeliveryBoySpawner;
class FoodPlaceManager;
class ItemSpawner;
class ItemSpawnerManager;
class MoneyBundleArea;
class MoneyStackManager;
class PlayerManager;
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

struct PlayerView {
    SceneObject* object = nullptr;
    PlayerManager* stack = nullptr;
    std::vector<std::string> carried;  // item names, bottom of the stack first
    int capacity = 0;
    int garbage = 0;  // carried pieces of trash

    int count() const { return static_cast<int>(carried.size()); }
    int room() const { return capacity > count() ? capacity - count() : 0; }
    int Carrying(const std::string& product) const;
};

struct SlotView {
    ItemSpawner* slot = nullptr;
    SceneObject* object = nullptr;
    std::string product;  // of the product waiting in it, else of its template
    bool ready = false;   // a product waits there that can still be picked up
};

struct MachineView {
    ItemSpawnerManager* machine = nullptr;
    SceneObject* object = nullptr;
    std::vector<SlotView> slots;

    bool Makes(const std::string& product) const;
    int Ready(const std::string& product) const;
};

struct ShelfView {
    FoodPlaceManager* shelf = nullptr;
    SceneObject* object = nullptr;
    std::string product;
    int count = 0;
    int capacity = 0;
    int waiting = 0;  // customers holding one of its points who still want a product

    int room() const { return capacity > count ? capacity - count : 0; }
};

struct DeskView {
    BillingDesk* desk = nullptr;
    SceneObject* object = nullptr;
    SceneObject* standSpot =
        nullptr;                    // where the cashier stands: a "CashierMat" child, else the desk
    int toServe = 0;                // CustomersToServe
    bool waitingAtCounter = false;  // a customer at the counter waits for the cashier
};

struct CashView {
    MoneyStackManager* stack = nullptr;
    SceneObject* object = nullptr;  // carries the "MoneyStackCollider" zone
    int notes = 0;                  // landed notes
};

struct BundleView {
    MoneyBundleArea* area = nullptr;
    SceneObject* object = nullptr;
    int notes = 0;
};

struct BuyPointView {
    BuyPointBase* point = nullptr;  // a plain buy point or a parking slot's
    SceneObject* object = nullptr;
    int remaining = 0;  // still to pay
};

// A drive-thru car. Its zone reaches the spot where the drive-thru helper
// stands for it (`servePoint`), so standing there hands it what it ordered.
struct CarView {
    AICar* car = nullptr;
    SceneObject* object = nullptr;
    SceneObject* servePoint = nullptr;  // its helperPos, else the car itself
    std::string product;                // what it ordered
    int missing = 0;                    // products still to hand over
    bool parked = false;                // it takes products

    bool Waiting() const { return parked && missing > 0; }
};

// The drive-thru staff pad, shown: standing on it opens the window where
// rewarded videos hire the drive-thru helper.
struct StaffPadView {
    SceneObject* zone = nullptr;
    DeliveryBoySpawner* window = nullptr;  // null when the pad names none
};

// The tutorial as the screen shows it: the pointer standing over the place
// of the current step, and the instruction read out.
struct TutorialView {
    SceneObject* pointer = nullptr;  // while shown
    Vec3 place;
    std::string message;  // while the instruction panel shows

    bool shown() const { return pointer != nullptr; }
};

// A perk station's pad, shown (bought): standing on it opens its window.
struct StationView {
    SceneObject* zone = nullptr;
    PerkStation station;
};

// A piece of trash lying in the shop (a garbage item nobody has taken yet,
// a dressing room's, say): walking into it puts it on the stack.
struct TrashView {
    SceneObject* object = nullptr;
};

struct PickupView {
    SceneObject* object = nullptr;  // a cash bag or a skateboard lying on the floor
};

// The pad that leads out of the shop onto the road (a zone that loads a
// scene), once shown, and whether leaving by it leads on: the next shop
// along the road must have a scene in the build (else the road's zone for
// it is locked), and the truck must be able to drive on from here (from
// the third shop on it has backward controls only). While it does not,
// the buy point that opens the way on (the pad's gate's) is left out of
// the world's buy points: its pad appears beside it, and a buyer that
// came from that side stands in it once bought, which would take the bot
// onto a road that leads it nowhere.
//
// Where the truck cannot drive on, the shop map (a zone that opens the shop
// panel, shown with the pad) leads on instead: its panel's GO button for
// the next shop loads it.
struct WayOnView {
    SceneObject* zone = nullptr;
    SceneObject* buyPoint = nullptr;  // the pad's gate's
    SceneObject* map = nullptr;       // the shop map, once shown
    bool hasMap = false;              // the scene has one (shown or not)
    std::string nextShop;             // the scene after this one along the road ("" past the last)
    bool nextShopBuilt = false;
    bool byRoad = true;  // the truck can drive on from here

    bool leadsOn() const { return nextShopBuilt && (byRoad || hasMap); }
    // The pad to leave by, or null.
    SceneObject* exit() const { return nextShopBuilt && byRoad ? zone : nullptr; }
    // The map to leave by, or null: where the road does not lead on.
    SceneObject* mapExit() const { return nextShopBuilt && !byRoad ? map : nullptr; }
    // The shop panel's button that opens the next shop.
    std::string GoPath() const { return "Canvas/ShopPanel/" + nextShop + "Row/Go"; }
};

// The skin shop as a player knows it: the HUD button that opens its panel
// (while shown), the skins' prices (the panel's labels), and the skin the
// player wears (its look).
struct SkinShopView {
    static constexpr const char* kButton = "Canvas/GamePanel/SkinsButton";
    static constexpr const char* kPanel = "Canvas/SkinShopPanel";

    SceneObject* button = nullptr;
    std::vector<int> prices;  // by skin number
    int worn = -1;            // -1: the player has no skins to wear

    bool Wearing(int skin) const { return worn == skin; }
};

struct BotWorld {
    PlayerView player;
    int wallet = 0;
    float cashPerNote =
        0;  // what one note collected from a cash stack adds to the wallet, on average
    std::vector<MachineView> machines;
    std::vector<ShelfView> shelves;
    std::vector<DeskView> desks;
    std::vector<CashView> cash;
    std::vector<BundleView> bundles;         // offered ones with notes on them
    std::vector<BuyPointView> buyPoints;     // shown, paid with cash, not yet unlocked
                                             // (see WayOnView)
    std::vector<BuyPointView> parkingSlots;  // the same, of the drive-thru's parking slots
    std::vector<CarView> cars;               // the drive-thru's cars, in any state
    std::vector<StaffPadView> staffPads;     // the drive-thru staff pad, once shown
    std::vector<SceneObject*> trashBins;     // zones that take a whole stack
    std::vector<TrashView> trash;            // lying in the shop, waiting for a bin
    TutorialView tutorial;
    std::vector<PickupView> pickups;    // shown ones
    std::vector<StationView> stations;  // shown perk pads
    WayOnView wayOn;
    SkinShopView skinShop;

    // A world without a player means there is nothing to play (a scene loading).
    static BotWorld Observe(const Scene& scene);

    bool HasPlayer() const { return player.object && player.stack; }
    // Ground-plane distance from the player.
    float DistanceTo(const SceneObject& o) const;
    // The cheapest plain buy point still to pay, or null: what the bot saves
    // for. Parking slots are bought from the wallet as it passes their price
    // (the drive-thru is a side line; the shop grows along its buy points).
    const BuyPointView* CheapestBuyPoint() const;
    // A car waits for products.
    bool CarWaits() const;
};

// Live counts, for tasks that watch them every frame.
// Queued customers who still need the cashier and stand in line (within
// kQueueSlack of the queue's last place from the counter), not still on
// their way: the one at the counter until its checkout has begun (its
// product has left its hand), those behind it.
int CustomersToServe(const BillingDesk& desk);
// A customer at the counter waits for the cashier: its checkout has not
// begun (the product is still in its hand).
bool WaitsAtCounter(const BillingDesk& desk);
int NotesOn(const MoneyStackManager& stack);

inline constexpr float kQueueSlack = 1.5f;  // world units

// Distance on the ground plane (heights ignored).
float FlatDistance(Vec3 a, Vec3 b);

}  // namespace sf::app
