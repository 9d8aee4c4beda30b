#pragma once
// The helper station's window (it sits on the window object, which its
// floor zone, HelperBuy_UpgradePoint, opens and closes). Three perk rows:
// hiring a helper, carry capacity and walking speed for every helper of the
// station. Each is bought with cash from the wallet or with a rewarded
// video; the n-th purchase of a perk costs n × moneyIncreaseVal either way
// (a video pays nothing and still raises the price). Prices, the "hired
// here" flag and the two "full" flags are saved under the station key
// (HelperKeys), the hired count and the speed level per shop (PrefKeys).
//
// Rows (refreshed whenever the window opens: hire, speed, capacity):
//   price        the label shows the next price
//   looks        before the first hire the buttons keep their scene looks;
//                after it a row is buyable (both buttons interactable,
//                unlocked sprites) or full (cash button hidden, perkFull
//                shown, video button locked), full for good
//   bars         lit from the first one: hired count, capacity above the
//                starting capacity, speed level − 2; bars are never put
//                out, and a value beyond the bars lights them all
// Capacity full: a purchase made at a capacity of exactly 8 marks it and
// still applies (so the perk ends at 8 + increaseCapacityVal); a capacity
// that steps over 8 is never marked. Speed: from level 5 a purchase marks
// the perk full and only raises the level; a purchase at a walking speed of
// 4 or more only raises the level; otherwise every helper walks faster and
// saves the new level.
//
// The capacity and speed read are the saved ones (HelperKeys), defaulting
// to the reference helper's, or the template's while no helper stands in
// the scene (the window may open before the saved helpers are re-created).
// An upgrade bought while no helper hears it is saved by the station, so
// the helpers re-created later start with it.
//
// Bad scene data never costs the player: without a helper template or a
// spawn point the hire is refused (logged once) before any payment or video.
// Video rewards are applied only while the station still exists.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "state/GameRecords.h"

namespace sf {

class Button;
class CoinsManager;
class Helper;

class HelperSpawner : public Component {
  public:
    static constexpr int kCapacityFullAt = 8;
    static constexpr int kSpeedFullLevel = 5;
    static constexpr float kTopWalkingSpeed = 4.0f;
    // The speed level of a helper that was never upgraded: no bars.
    static constexpr int kSpeedLevelOfNoBars = 2;

    // ---- set in the scene ----
    Staff staffHelpers;
    Staff staffCapacity;
    Staff staffSpeed;
    int maxHelper = 0;
    Ref<Button> helperCapacityBtn;
    Ref<SceneObject> capacityFullText;
    Ref<Button> helperSpeedBtn;
    Ref<SceneObject> speedFullText;
    std::string sprite_buyUnlocked;
    std::string sprite_videoUnlocked;
    std::string sprite_videoLocked;
    int moneyIncreaseVal = 0;     // the first price of every perk, and its step
    int increaseCapacityVal = 0;  // carry places per capacity purchase
    int increaseSpeedVal = 0;     // world units per second per speed purchase
    Prefab helperPrefab;          // a helper template (with Helper, PlayerManager, NavAgent)
    Ref<Transform> helperSpawnPoint;
    std::string prefName;  // with srNo, names the station's saved keys
    int srNo = 0;

    // ---- run time ----
    int helperBuyValue = 0;
    int capacityBuyVal = 0;
    int speedBuyValue = 0;
    Ref<CoinsManager> coinsManager;
    Ref<Helper> helper;  // the reference helper: the last one this station made

    // The wallet, then the rows: hire, speed, capacity.
    void OnEnable() override;

    // ---- the window's buttons ----
    void BuyHelper();
    void BuyHelperOnVideo();
    void BuyCapacity();
    void BuyCapacityOnVideo();
    void BuySpeed();
    void BuySpeedOnVideo();

    // A saved helper made again (scene start): the reference helper, no
    // burst, no price or count change. Null when it cannot be made.
    Helper* SpawnSavedHelper();

    // ---- what the rows are built from ----
    // Helpers hired in the current shop.
    int HiredCount() const;
    // A helper was ever hired at this station (the "Helper" flag).
    bool IsHired() const;
    int SpeedLevel() const;
    int HelperCapacity() const;
    int HelperStartingCapacity() const;
    float HelperWalkingSpeed() const;

    static void Describe(TypeBuilder<HelperSpawner>& t);

  private:
    std::string Key(std::string_view suffix) const;
    int LoadPrice(std::string_view suffix) const;
    void LoadPrices();
    void SavePrice(std::string_view suffix, int price);

    void RefreshHelperRow();
    void RefreshCapacityRow();
    void RefreshSpeedRow();
    void ShowPrice(const Staff& row, int price) const;
    void ShowBuyable(const Staff& row) const;
    void ShowFull(const Staff& row) const;
    static void LightBars(const Staff& row, int count);

    // What a purchase does once paid for or rewarded ("Upgrade", the price
    // raised, the effect, the row refreshed).
    using Purchase = void (HelperSpawner::*)();
    void Hire();
    void HireIfRoom();
    void UpgradeCapacity();
    void UpgradeSpeed();
    // Pays `price` from the wallet (looked up if the window never opened)
    // and makes the purchase; too little cash does nothing.
    void BuyWithCash(int price, Purchase purchase);
    void BuyWithVideo(Purchase purchase);

    bool CanHire();
    bool CanCreateHelper();
    Helper* CreateHelper(bool withBurst);
    void SaveSpeedLevel(int level) const;
    void MarkFull(std::string_view suffix, const Ref<SceneObject>& fullText,
                  const Ref<Button>& button) const;

    bool noTemplateLogged_ = false;
};

}  // namespace sf
