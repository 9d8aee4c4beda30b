// Items through the real loop: the pickup (capacity, slot refill, tutorial
// flag, feedback, helpers, cleaners, trash) and the motions to shelves,
// hands and boxes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Vibration.h"
#include "platform/physics/BoxCollider.h"
#include "production/ItemCarrier.h"
#include "state/AudioManager.h"
#include "state/PrefKeys.h"
#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

struct HelperStandIn : Component {};

// Sits on the room object that the trash pieces are children of; its counter shows that a taken
// piece reported to its own room exactly once.
struct DressingRoomStandIn : Component, TrashOwner {
    int cleaned = 0;
    void Cleaned() override { ++cleaned; }
};

// Accepts whatever it touches, with no limit on number or kind, so a piece it leaves behind cannot
// be blamed on capacity. CarriedItems() hands out the list by reference: what a pickup adds
// through the role is what the tests read in collectedItem.
struct CleanerStandIn : Component, ItemCarrier {
    std::vector<Ref<Item>> collectedItem;
    Ref<Transform> itemCollectPos;
    Kind CarrierKind() const override { return Kind::Cleaner; }
    bool CanTake(const Item&) const override { return true; }
    std::vector<Ref<Item>>& CarriedItems() override { return collectedItem; }
    Transform* CarryMarker() const override { return itemCollectPos.Get(); }
};

struct DeskStandIn : PackingDesk {
    int packed = 0;
    void CollectFoodFromCustomer() override { ++packed; }
};

// Hands its desk to the item at the moment of arrival. The item has to know that desk before it
// flies on to the box, because the packing call at the end of that flight goes to it.
struct CustomerStandIn : ItemTaker {
    Ref<DeskStandIn> billingDesk;
    int collected = 0;
    void ItemInHand(Item& item) override {
        item._BillingDesk = billingDesk;
        ++collected;
    }
};

class ItemTest : public ProductLoopTest {
protected:
    // The subscribed lambda captures this, so it must be gone before the fixture is. It runs after
    // each test, also after those that never subscribed.
    ~ItemTest() override { shared().CandyShopSequenceManager.a_OnUpdateTutorial.Unsubscribe(this); }

    // Call it after the scene is loaded and before the touches of interest; earlier raises are not
    // counted.
    void CountTutorial() {
        shared().CandyShopSequenceManager.a_OnUpdateTutorial.Subscribe(this, [this] { ++tutorialRaises; });
    }
    // A carrier's object built at run time: its trigger zone (built while
    // inactive so the collider enters the world as a trigger) and a marker.
    SceneObject* MakeCarrierObject(const char* name, const char* tag, Vec3 at) {
        SceneObject* o = scene().CreateObject(name);
        o->SetActive(false);
        o->SetTag(tag);
        o->SetPosition(at);
        auto* zone = o->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->size = Vec3(1, 2, 1);
        // The centre lies one unit above the object's origin: for a carrier at (40, 0, 0) it is
        // (40, 1, 0), which is where the tests put their items.
        zone->center = Vec3(0, 1, 0);
        scene().CreateObject("Marker", o)->SetLocalPosition(Vec3(0, 1, 0.8f));
        return o;
    }
    // Gives the helper the same tag as the player, so the tag alone cannot tell the two apart.
    // itemName is compared with an item's own name ("Choco"), not with the template name ("choco")
    // that MakeItem() takes.
    PlayerManager* MakeHelper(Vec3 at, const char* itemName) {
        SceneObject* o = MakeCarrierObject("Helper", "Player", at);
        auto* helperStack = o->AddComponent<PlayerManager>();
        helperStack->maxItemPlayerCarry = 3;
        helperStack->itemCollectPos = o->Find("Marker");
        helperStack->currentItemName = itemName;
        AddStandIn<HelperStandIn>(o, "Helper");
        o->SetActive(true);
        return helperStack;
    }
    int Pulses() { return static_cast<int>(world().vibration().Pulses().size()); }
    // Counts direct children that carry an Item. A product that was taken hangs on its carrier
    // instead and drops out of the count.
    int CopiesOnSlot(int i) {
        int n = 0;
        for (SceneObject* c : slot(i).transform()->children())
            if (c->GetComponent<Item>()) ++n;
        return n;
    }

    int tutorialRaises = 0;
};

TEST_F(ItemTest, ProductsJumpOntoTheStackUpToCapacityAndTheSlotRefillsAtOnce) {
    LoadFilled();
    const int candySlot = SlotMaking("Candy");
    // Stops the test here, since a negative index must not reach slot() below.
    ASSERT_GE(candySlot, 0) << "the seed gives the fixture at least one candy slot";
    MovePlayerTo(slot(candySlot).gameObject());
    // Three steps suffice for three pickups; the other three give a pickup beyond capacity the
    // chance to show.
    for (int i = 0; i < 6; ++i) PhysicsStep();

    // Each pickup put an identical product into the slot, which the player
    // took in the next step until the stack was full.
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Candy", "Candy", "Candy"}));
    Item* waiting = slot(candySlot).itemObj->GetComponent<Item>();
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->CanBePickedUp()) << "a full stack leaves the fourth where it is";
    EXPECT_EQ(waiting->itemName, "Candy");
    // Exactly one copy: the refill neither failed nor put a second product on top of the waiting
    // one.
    EXPECT_EQ(CopiesOnSlot(candySlot), 1);
    EXPECT_FALSE(slot(candySlot).isItemSpaceAvailable);

    // Feedback: three pulses of 30 ms; the sound player was asked for the
    // pickup sound (one source, so it sounds once).
    ASSERT_EQ(Pulses(), 3);
    EXPECT_EQ(world().vibration().Pulses()[0].durationMs, 30);
    AudioSource* source = shared().AudioManager.Instance->audioSource.Get();
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->name, "ItemCollect");

    // The products are on the list while still in the air, so their heights mean something only
    // after landing. Steps of 0.5 put them at 0, 0.5 and 1.
    Land();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(HeightOnStack(stack().collectedItem[static_cast<size_t>(i)]), 0.5f * static_cast<float>(i));
}

TEST_F(ItemTest, NoVibrationWhileHapticsAreOff) {
    // Stored before the load, so haptics are already off at the first pickup.
    prefs().SetHapticStatus(0);
    LoadLoop();
    Carry({"candy"});
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(ItemTest, FirstTouchSetsTheTutorialFlagOnceEvenWithoutPickup) {
    LoadFilled();
    CountTutorial();
    // No room at all: the touch happens but a pickup cannot, which separates the tutorial flag
    // from the taking.
    stack().maxItemPlayerCarry = 0;
    const int candySlot = SlotMaking("Candy");
    ASSERT_GE(candySlot, 0);
    // Kept to compare identity: a refill with an equal product would still be a different object.
    const Ref<SceneObject> product = slot(candySlot).itemObj;
    MovePlayerTo(slot(candySlot).gameObject());
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_EQ(prefs().IsPickedFirstItemFromIsle(), "true");
    EXPECT_EQ(tutorialRaises, 1);
    EXPECT_TRUE(stack().collectedItem.empty());
    EXPECT_EQ(slot(candySlot).itemObj, product) << "the slot neither refills nor changes";

    // Later touches of any item raise nothing.
    stack().maxItemPlayerCarry = 3;
    // Moving away for one step ends the contact, so coming back is a new touch and not the old one
    // going on.
    MovePlayerTo(Vec3(0, 0, 0));
    PhysicsStep();
    MovePlayerTo(slot(candySlot).gameObject());
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_FALSE(stack().collectedItem.empty());
    EXPECT_EQ(tutorialRaises, 1);
}

TEST_F(ItemTest, TakingAProductThatDoesNotRespawnLeavesTheRefillToTheMachine) {
    LoadFilled();
    const int chocoSlot = SlotMaking("Choco");
    ASSERT_GE(chocoSlot, 0);
    MovePlayerTo(slot(chocoSlot).gameObject());
    // A single step, so that one Choco is taken and the slot can be inspected before time passes.
    PhysicsStep();
    ASSERT_EQ(StackNames(), std::vector<std::string>{"Choco"});
    MovePlayerTo(Vec3(0, 0, 0));  // so that the refill is not taken at once
    // Both flags turn true with the pickup: the slot reports its free place and the machine learns
    // that it has one to fill.
    EXPECT_TRUE(slot(chocoSlot).isItemSpaceAvailable);
    EXPECT_FALSE(slot(chocoSlot).itemObj);
    EXPECT_TRUE(machine().isItemSpaceAvailable);
    // The two runs bracket the refill at 0.4 s: after 0.3 s the slot is still empty, after 0.5 s
    // in total it is filled.
    engine().RunFor(0.3);
    EXPECT_FALSE(slot(chocoSlot).itemObj) << "the machine fills 0.4 s later";
    engine().RunFor(0.2);
    EXPECT_TRUE(slot(chocoSlot).itemObj);
    EXPECT_FALSE(machine().isItemSpaceAvailable);
}

TEST_F(ItemTest, AHelperTakesOnlyItsOwnProductAndSilently) {
    LoadLoop();
    // Far from the player at x = 40, so that the helper alone touches the items made here.
    PlayerManager* helper = MakeHelper(Vec3(40, 0, 0), "Choco");
    engine().Tick();  // the helper's stack starts
    MakeItem("candy", Vec3(40, 1, 0));
    PhysicsStep();
    EXPECT_TRUE(helper->collectedItem.empty()) << "not its product";
    // The refused candy still lies in the zone; the helper must pick the Choco out beside it.
    MakeItem("choco", Vec3(40, 1, 0));
    PhysicsStep();
    ASSERT_EQ(helper->collectedItem.size(), 1u);
    EXPECT_EQ(helper->collectedItem[0]->itemName, "Choco");
    EXPECT_EQ(helper->collectedItem[0]->transform()->parent(), helper->gameObject());
    EXPECT_EQ(Pulses(), 0) << "helpers neither vibrate nor play the pickup sound";
    EXPECT_FALSE(shared().AudioManager.Instance->audioSource->isPlaying());
    EXPECT_TRUE(stack().collectedItem.empty());
}

TEST_F(ItemTest, AnObjectTaggedPlayerWithoutAStackTakesNothing) {
    LoadLoop();
    CountTutorial();
    // Has the tag, the zone and a marker but no PlayerManager, so there is nobody to carry for.
    SceneObject* walker = MakeCarrierObject("Walker", "Player", Vec3(40, 0, 0));
    walker->SetActive(true);
    Item* candy = MakeItem("candy", Vec3(40, 1, 0));
    PhysicsStep();
    EXPECT_TRUE(candy->CanBePickedUp());
    EXPECT_EQ(candy->transform()->parent(), nullptr);
    EXPECT_EQ(tutorialRaises, 1) << "its touch still counts for the tutorial";
}

// Carrying is the ItemCarrier role's, not the tag's: an untagged object
// with a stack takes the product, without the player's tutorial note and
// feedback.
TEST_F(ItemTest, AStackCarriesWhateverItsObjectsTag) {
    // The flag must be unset here: once it is "true" no touch raises the event, and the zero
    // expected below would prove nothing.
    prefs().SetIsPickedFirstItemFromIsle("false");
    LoadLoop();
    CountTutorial();
    SceneObject* carrierObject = MakeCarrierObject("Carrier", "Untagged", Vec3(40, 0, 0));
    auto* carrier = carrierObject->AddComponent<PlayerManager>();
    carrier->maxItemPlayerCarry = 2;
    carrier->itemCollectPos = carrierObject->Find("Marker");
    carrierObject->SetActive(true);
    Item* candy = MakeItem("candy", Vec3(40, 1, 0));
    PhysicsStep();
    ASSERT_EQ(carrier->collectedItem.size(), 1u);
    EXPECT_EQ(carrier->collectedItem[0].Get(), candy);
    EXPECT_EQ(candy->transform()->parent(), carrierObject);
    EXPECT_EQ(tutorialRaises, 0) << "only a touch by the player counts for the tutorial";
    EXPECT_EQ(Pulses(), 0);
}

// Whoever takes a piece of trash takes its own entry off the list, wherever
// it stands there, and leaves the others'.
TEST_F(ItemTest, ThePlayerAndACleanerEachTakeTheirPiecesOwnTrashEntry) {
    LoadLoop();
    std::vector<Ref<Transform>> spots;
    for (const char* n : {"Spot0", "Spot1"}) spots.push_back(scene().CreateObject(n));
    SceneObject* room = scene().CreateObject("Room");
    room->SetPosition(Vec3(0, 0, 0));
    auto* dressingRoom = AddStandIn<DressingRoomStandIn>(room, "DressingRoom");

    const Prefab trash = world().assets.LoadTemplate("game/items/trash");
    SceneObject* first = Instantiate(trash, scene(), Vec3(0, 1, 0), Quat::Identity(), room);
    // The piece stands in the middle on purpose. Dropping the last entry would leave Spot0 and the
    // piece, dropping the first would leave the piece and Spot1; neither equals spots.
    shared().TrashCleaner.l_trash = {spots[0], first, spots[1]};
    PhysicsStep();
    ASSERT_EQ(StackNames(), std::vector<std::string>{"Trash"});
    EXPECT_EQ(dressingRoom->cleaned, 1);
    EXPECT_EQ(shared().TrashCleaner.l_trash, spots) << "the middle entry, not the newest";

    SceneObject* cleanerObject = MakeCarrierObject("Cleaner", "Cleaner", Vec3(40, 0, 0));
    auto* cleaner = cleanerObject->AddComponent<CleanerStandIn>();
    cleaner->itemCollectPos = cleanerObject->Find("Marker");
    cleanerObject->SetActive(true);
    SceneObject* second = Instantiate(trash, scene(), Vec3(40, 1, 0), Quat::Identity(), room);
    // Now the piece stands last, so removing the front entry would leave Spot1 and the piece and
    // fail the comparison.
    shared().TrashCleaner.l_trash = {spots[0], spots[1], second};
    PhysicsStep();
    ASSERT_EQ(cleaner->collectedItem.size(), 1u);
    EXPECT_EQ(cleaner->collectedItem[0]->transform()->parent(), cleanerObject);
    EXPECT_EQ(dressingRoom->cleaned, 2);
    EXPECT_EQ(shared().TrashCleaner.l_trash, spots) << "the last entry, not the oldest";
    // The marker started at local height 1 and rises 0.5 for the one piece carried, giving 1.5.
    Land();
    EXPECT_FLOAT_EQ(cleaner->itemCollectPos->localPosition().y, 1.5f) << "the marker rose one step";
}

TEST_F(ItemTest, ACleanerTakesProductsWithoutTellingTheirSlot) {
    LoadFilled();
    const int candySlot = SlotMaking("Candy");
    ASSERT_GE(candySlot, 0);
    SceneObject* cleanerObject =
        MakeCarrierObject("Cleaner", "Cleaner", slot(candySlot).transform()->position() - Vec3(0, 0.5f, 0));
    auto* cleaner = cleanerObject->AddComponent<CleanerStandIn>();
    cleaner->itemCollectPos = cleanerObject->Find("Marker");
    cleanerObject->SetActive(true);
    PhysicsStep();
    ASSERT_EQ(cleaner->collectedItem.size(), 1u);
    // A player's pickup frees the slot or refills it. A cleaner's does neither, so the flag stays
    // false although no product is left.
    EXPECT_FALSE(slot(candySlot).isItemSpaceAvailable) << "the slot still believes it is full";
    EXPECT_EQ(CopiesOnSlot(candySlot), 0);
}

TEST_F(ItemTest, PlaceItemDetachesTurnsAndLowersTheMarkerAndFlagsTheFirstPlacement) {
    // With the first pickup already noted, Carry() raises nothing, and the single raise counted
    // below belongs to the placement.
    prefs().SetIsPickedFirstItemFromIsle("true");
    LoadLoop();
    CountTutorial();
    Carry({"candy", "candy"});
    SceneObject* place = scene().CreateObject("Place");
    place->SetPosition(Vec3(5, 1, 5));
    // A turn that differs from the item's own, so the check shows that the rotation comes from the
    // place.
    place->SetEulerAngles(Vec3(0, 45, 0));

    Item* top = stack().collectedItem[1].Get();
    top->PlaceItem(place);
    EXPECT_EQ(top->transform()->parent(), nullptr);
    EXPECT_TRUE(Vec3::Approx(top->transform()->eulerAngles(), Vec3(0, 45, 0), 1e-3f));
    // Two carried items had lifted the marker by 2 x 0.5 = 1; placing one takes 0.5 back, before
    // the item has even landed.
    EXPECT_FLOAT_EQ(marker().localPosition().y - stack().initialItemCollectPos.y, 0.5f);
    EXPECT_EQ(prefs().IsPlacedFirstItemOnIsle(), "true");
    // Checks the stored key itself, so a default value returned by the getter cannot pass for a
    // write.
    EXPECT_TRUE(store().HasKey("isPlacedFirstItemOnIsle"));
    EXPECT_EQ(tutorialRaises, 1);

    stack().collectedItem[0]->PlaceItem(place);
    EXPECT_EQ(tutorialRaises, 1) << "only the first placement of the game";
    Land();
    EXPECT_TRUE(Vec3::Approx(top->transform()->position(), Vec3(5, 1, 5)));
}

TEST_F(ItemTest, FromTheHandIntoTheBoxTheDeskPacksWhenTheItemLands) {
    LoadLoop();
    SceneObject* customerObject = scene().CreateObject("Customer");
    customerObject->SetPosition(Vec3(-10, 0, 10));
    SceneObject* hand = scene().CreateObject("Hand", customerObject);
    hand->SetLocalPosition(Vec3(0, 1, 0.5f));
    // Turned by 30 degrees and with the hand off centre, so zero local position and rotation can
    // come only from aligning with the hand, not with the world.
    customerObject->SetEulerAngles(Vec3(0, 30, 0));
    auto* customer = customerObject->AddComponent<CustomerStandIn>();
    auto* desk = scene().CreateObject("Desk")->AddComponent<DeskStandIn>();
    customer->billingDesk = desk;

    Item* candy = MakeItem("candy", Vec3(-10, 1, 5));
    candy->GotoCustomer(hand, customer);
    EXPECT_FALSE(candy->CanBePickedUp()) << "on its way to a customer it is nobody else's";
    // The flight to the hand ends between 0.3 s and 0.7 s; the customer is told on arrival, not at
    // the start.
    engine().RunFor(0.3);
    EXPECT_EQ(customer->collected, 0);
    engine().RunFor(0.4);
    EXPECT_EQ(customer->collected, 1);
    EXPECT_EQ(candy->transform()->parent(), hand);
    EXPECT_TRUE(Vec3::Approx(candy->transform()->localPosition(), Vec3::Zero()));
    EXPECT_TRUE(Vec3::Approx(candy->transform()->localEulerAngles(), Vec3::Zero(), 1e-3f));
    EXPECT_EQ(candy->_BillingDesk.Get(), desk);

    SceneObject* box = scene().CreateObject("Box");
    box->SetPosition(Vec3(-12, 1, 12));
    // Must follow the arrival in the hand, since it was there that the item received its desk.
    candy->GotoBillingCounterBox(box);
    // At 0.45 s the shrinking to 0.7 and the turn back from the hand's 30 degrees are done, but
    // the item is still on its way. It lands, and the desk packs, by 0.65 s.
    engine().RunFor(0.45);
    EXPECT_TRUE(Vec3::Approx(candy->transform()->localScale(), Vec3(0.7f, 0.7f, 0.7f), 1e-3f));
    EXPECT_TRUE(Vec3::Approx(candy->transform()->eulerAngles(), Vec3::Zero(), 1e-3f));
    EXPECT_EQ(desk->packed, 0);
    engine().RunFor(0.2);
    EXPECT_EQ(desk->packed, 1);
    EXPECT_TRUE(Vec3::Approx(candy->transform()->position(), Vec3(-12, 1, 12)));
}

TEST_F(ItemTest, AnItemOnTheStackIsNeverTakenAgain) {
    LoadLoop();
    Carry({"candy"});
    Item* candy = stack().collectedItem[0].Get();
    // Stands right on the player, wants this very product and has room for three: what keeps it
    // from taking the candy is that the candy is already carried.
    PlayerManager* helper = MakeHelper(playerObject()->position(), "Candy");
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_TRUE(helper->collectedItem.empty());
    EXPECT_EQ(candy->transform()->parent(), playerObject());
}

}  // namespace
}  // namespace sf
