#pragma once
// The helper station fixture (staff_shop.json) run through the real frame
// loop of a whole game (GameTest) with a seeded random source, on the
// fixture's store, which outlives restarts.
//
// The shop, on a 40 × 40 navigation floor:
//   HelperZone  (-15, -15)  the station's floor zone, _delay 1, 2, 3, 4
//   SpawnPoint  (-4, -4)    where helpers appear, with a particle burst
//   CandyMachine (6, -4), ChocoMachine (-6, -4): one slot each; a candy
//               taken is replaced at once, a choco 0.4 s later
//   CandyShelfA (0, 6) 4 places, CandyShelfB (6, 6) 2, ChocoShelf (-6, 6) 2;
//               each with its HelperPos 1.2 in front
//   TrashBin    (12, 0)
//   the player far off at (0, -18), the wallet, a rewarded-video manager
// The window (Canvas/HelperWindow, inactive) holds station "Helpers" 1:
// maxHelper 3, moneyIncreaseVal 100, increaseCapacityVal 2,
// increaseSpeedVal 1; rows Hire (3 bars), Capacity (5), Speed (4), each
// with Cash, Video, Price, Full and Bars/B<i>; the capacity and speed rows'
// FullText. The buttons wear the sprite "scene"; only the hire row's are
// interactable before the first hire.
// The helper template (staff/helper): speed 2, capacity 4 (also its
// starting capacity).
//
// The sound player knows no clip, so every "Upgrade" leaves one log line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdMediationManager.h"
#include "platform/math/Quat.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "staff/Helper.h"
#include "staff/HelperBuy_UpgradePoint.h"
#include "staff/HelperKeys.h"
#include "staff/HelperSpawner.h"
#include "state/CoinsManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

class StaffTest : public GameTest {
  protected:
    static constexpr uint64_t kSeed = 11;
    static constexpr const char* kShop = "ChocoShop";
    static constexpr int kStep = 100;  // moneyIncreaseVal

    StaffTest() : GameTest(kSeed) {}

    // ---- the run ----
    // The shop opened as `shop` (the current scene), then its first frame
    // (every Start: the saved helpers are scheduled).
    void OpenShop(const std::string& shop = kShop) {
        LoadShop(shop);
        engine().Tick();
    }
    // Loaded, its first frame still to come (fields may be set for it).
    void LoadShop(const std::string& shop = kShop) {
        prefs().SetCurrentScene(shop);
        ASSERT_EQ(Load("staff_shop.json"), "");
    }
    // The app closes and opens again on the same store.
    void Restart(const std::string& shop = kShop) {
        RestartGame();
        OpenShop(shop);
    }
    // The rewarded-video simulators (quick, on a manual clock) before the
    // shop is opened, and the first video loaded after.
    void InstallAds() {
        ServiceSettings settings;
        settings.initLatencySeconds = 0.1;
        settings.loadLatencySeconds = 0.5;
        settings.showDurationSeconds = 2.0;
        engine().Install<LocalServices>(settings, std::filesystem::temp_directory_path(),
                                        std::make_shared<ManualServiceClock>());
        game().RunStartupHooks();
    }
    void LoadVideo() {
        AdMediationManager* ads = shared().AdMediationManager.Instance.Get();
        ASSERT_TRUE(ads);
        ads->InitilizedSDKs(true);
        engine().RunFor(1);
        ASSERT_TRUE(ads->isRewardedVideoAvailable());
    }
    // Long enough for a video to play and its reward to be applied.
    void WatchVideo() { engine().RunFor(2.5); }

    void Wallet(int amount) {
        wallet().collectedMoney = amount;
        wallet().ShowAndSave();
    }
    void PhysicsSteps(int n) {
        for (int done = 0, frames = 0; done < n && frames < 10 * n; ++frames) {
            engine().Tick();
            done += engine().LastFixedSteps();
        }
    }
    // Ticks until `done` holds; false if `seconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, seconds);
    }
    // The player walks onto the station's zone (the window opens) / away.
    void StepOnStation() {
        Obj("Player")->SetPosition(Obj("HelperZone")->position());
        PhysicsSteps(2);
    }
    void StepOff() {
        Obj("Player")->SetPosition(Vec3(0, 0, -18));
        PhysicsSteps(2);
    }
    void Press(const std::string& row, const std::string& button) {
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/HelperWindow/" + row + "/" + button))
            << row << "/" << button;
    }

    // ---- the shop's parts ----
    SceneObject* Obj(const std::string& path) { return scene().FindObject(path); }
    // Active or not.
    SceneObject* Ui(const std::string& path) {
        return UiPress::FindByPath(
            scene(), path.empty() ? "Canvas/HelperWindow" : "Canvas/HelperWindow/" + path);
    }
    HelperBuy_UpgradePoint& zone() {
        return *Obj("HelperZone")->GetComponent<HelperBuy_UpgradePoint>();
    }
    HelperSpawner& spawner() { return *Ui("")->GetComponent<HelperSpawner>(); }
    CoinsManager& wallet() { return *Obj("Wallet")->GetComponent<CoinsManager>(); }
    FoodPlaceManager& shelf(const std::string& name) {
        return *Obj(name)->GetComponent<FoodPlaceManager>();
    }
    ItemSpawner& slot(const std::string& machine) {
        return *Obj(machine + "/Slot")->GetComponent<ItemSpawner>();
    }
    std::vector<Helper*> helpers() { return scene().FindObjectsOfType<Helper>(); }
    bool WindowOpen() { return Ui("")->activeSelf(); }

    // ---- a row as shown ----
    std::string Price(const std::string& row) {
        return Ui(row + "/Price")->GetComponent<Text>()->text;
    }
    Button& Btn(const std::string& row, const std::string& which) {
        return *Ui(row + "/" + which)->GetComponent<Button>();
    }
    bool Shown(const std::string& path) { return Ui(path)->activeSelf(); }
    // Lit bars, and whether they are lit from the first one.
    int Bars(const std::string& row) {
        int lit = 0;
        bool fromFirst = true;
        for (SceneObject* bar : Ui(row + "/Bars")->children()) {
            if (bar->activeSelf())
                fromFirst = fromFirst && lit++ == static_cast<int>(bar->GetSiblingIndex());
        }
        EXPECT_TRUE(fromFirst) << row << " bars are lit from the first one";
        return lit;
    }
    bool Buyable(const std::string& row) {
        return Btn(row, "Cash").interactable && Btn(row, "Cash").sprite == "buyUnlocked" &&
               Btn(row, "Video").interactable && Btn(row, "Video").sprite == "videoUnlocked";
    }
    bool Full(const std::string& row) {
        return !Shown(row + "/Cash") && Shown(row + "/Full") && !Btn(row, "Video").interactable &&
               Btn(row, "Video").sprite == "videoLocked";
    }

    // ---- what is saved ----
    std::string StationKey(std::string_view suffix) {
        return HelperKeys::Station("Helpers", 1, suffix);
    }
    int SavedPrice(std::string_view suffix) { return store().GetInt(StationKey(suffix), -1); }
    int Hired(const std::string& shop = kShop) { return prefs().GetNumberOfHelpers(shop); }
    int SpeedLevel(const std::string& shop = kShop) { return prefs().GetHelperSpeed(shop); }

    // ---- helpers ----
    static PlayerManager& Stack(Helper* h) { return *h->_PlayerManager; }
    static int Carried(Helper* h) {
        return static_cast<int>(h->_PlayerManager->collectedItem.size());
    }
    // A helper made from the template at `at`, as the station makes one.
    Helper* MakeHelper(Vec3 at) {
        SceneObject* o = Instantiate(world().assets.LoadTemplate("game/staff/helper"), scene(), at,
                                     Quat::Identity());
        Helper* h = o ? o->GetComponent<Helper>() : nullptr;
        if (h && Obj("Canvas")) h->helperSpawner = &spawner();
        return h;
    }
    // Products put on the shelf in this frame.
    void Stock(const std::string& shelfName, int n) {
        FoodPlaceManager& s = shelf(shelfName);
        const std::string item = s.shelfFoodName == "Candy" ? "candy" : "choco";
        for (int i = 0; i < n; ++i) s.AddItem(*MakeItem(item, Vec3(0, 1, 0)));
    }
    Item* MakeItem(const std::string& templateName, Vec3 at) {
        SceneObject* o = Instantiate(world().assets.LoadTemplate("game/items/" + templateName),
                                     scene(), at, Quat::Identity());
        return o ? o->GetComponent<Item>() : nullptr;
    }
    static bool Near(const Helper* h, const Transform* place, float reach = 0.5f) {
        const Vec3 d = h->transform()->position() - place->position();
        return std::sqrt(d.x * d.x + d.z * d.z) < reach;
    }
};

}  // namespace sf
