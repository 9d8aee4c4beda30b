/*
 * Runs a helper station's window: it fills the three perk rows, takes the payment and carries out
 * the purchase. A cash button loads the saved prices and passes a purchase method to BuyWithCash,
 * which runs it at once; a video button passes it to BuyWithVideo, which loads the prices and runs
 * it when the reward comes. The purchase raises and saves its price, applies its effect and
 * refreshes its row. The rows are built from the store, so whatever a purchase changes has to be
 * saved before its row is refreshed.
 */
#include "staff/HelperSpawner.h"

#include <algorithm>
#include <cmath>

#include "ads/RewardedVideoGate.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerManager.h"
#include "staff/Helper.h"
#include "staff/HelperKeys.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// A field of the template's root component of type `type`, or null.
Json TemplateField(const Prefab& prefab, std::string_view type, std::string_view field) {
    // A null template, or one whose root is not an object, gives null here, so callers need no
    // check of their own.
    if (!prefab || !prefab->root.is_object()) return nullptr;
    auto components = prefab->root.find("components");
    if (components == prefab->root.end() || !components->is_array()) return nullptr;
    for (const Json& c : *components) {
        if (!c.is_object() || c.value("type", Json()) != type) continue;
        // The first component of the type decides: if the field is missing there the result is
        // null, and later components are not searched.
        auto value = c.find(field);
        return value != c.end() ? *value : Json(nullptr);
    }
    return nullptr;
}

template <class T>
T TemplateNumber(const Prefab& prefab, std::string_view type, std::string_view field, T fallback) {
    // A missing field and one that is not a number both give the fallback. A number is converted
    // to T, so 2.5 read as an int becomes 2.
    const Json value = TemplateField(prefab, type, field);
    return value.is_number() ? value.get<T>() : fallback;
}

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// ---- keys and prices ----

std::string HelperSpawner::Key(std::string_view suffix) const {
    return HelperKeys::Station(prefName, srNo, suffix);
}

int HelperSpawner::LoadPrice(std::string_view suffix) const {
    // The default doubles as the first price. With moneyIncreaseVal 50 an unsaved price reads 50,
    // and the first purchase saves 100.
    return world().store().GetInt(Key(suffix), moneyIncreaseVal);
}

// Purchases read the prices again: a button may be bound by name and
// pressed before the window ever opened.
void HelperSpawner::LoadPrices() {
    helperBuyValue = LoadPrice(HelperKeys::HelperBuyVal);
    capacityBuyVal = LoadPrice(HelperKeys::CapacityBuyVal);
    speedBuyValue = LoadPrice(HelperKeys::SpeedBuyVal);
}

void HelperSpawner::SavePrice(std::string_view suffix, int price) {
    world().store().SetInt(Key(suffix), price);
}

int HelperSpawner::HiredCount() const {
    // The count belongs to the current scene, not to this station, so stations in one shop compare
    // the same number with their own maxHelper.
    PrefKeys prefs = Prefs(*this);
    return prefs.GetNumberOfHelpers(prefs.CurrentScene());
}

bool HelperSpawner::IsHired() const {
    // Only the presence of the key counts, not its value. Hire writes it once, after the first
    // helper.
    return world().store().HasKey(Key(HelperKeys::Hired));
}

int HelperSpawner::SpeedLevel() const {
    PrefKeys prefs = Prefs(*this);
    return prefs.GetHelperSpeed(prefs.CurrentScene());
}

void HelperSpawner::SaveSpeedLevel(int level) const {
    PrefKeys prefs = Prefs(*this);
    prefs.SetHelperSpeed(prefs.CurrentScene(), level);
}

// ---- the helpers' values ----

int HelperSpawner::HelperCapacity() const {
    // `helper` is empty until this station makes one, and a helper may have no _PlayerManager. In
    // both cases the template's number stands in, or 0 if the template has none. A saved capacity
    // wins over all of these.
    const PlayerManager* stack = helper ? helper->_PlayerManager.Get() : nullptr;
    const int current =
        stack ? stack->maxItemPlayerCarry
              : TemplateNumber(helperPrefab, "PlayerManager", "maxItemPlayerCarry", 0);
    return world().store().GetInt(HelperKeys::CapacityVal(srNo), current);
}

int HelperSpawner::HelperStartingCapacity() const {
    // Not read from the store: this is the fixed base that RefreshCapacityRow subtracts, so
    // upgrades must not move it.
    if (const PlayerManager* stack = helper ? helper->_PlayerManager.Get() : nullptr)
        return stack->minimumItemPlayerCarry;
    return TemplateNumber(helperPrefab, "PlayerManager", "minimumItemPlayerCarry", 0);
}

float HelperSpawner::HelperWalkingSpeed() const {
    const NavAgent* agent = helper ? helper->agent.Get() : nullptr;
    // A template that leaves speed out gets the speed of a freshly constructed NavAgent, not 0,
    // which would make UpgradeSpeed start from a standstill.
    const float current =
        agent ? agent->speed : TemplateNumber(helperPrefab, "NavAgent", "speed", NavAgent().speed);
    return world().store().GetFloat(HelperKeys::SpeedVal(srNo), current);
}

// ---- the window ----

void HelperSpawner::OnEnable() {
    // Looked up afresh at each opening, while BuyWithCash searches only when the reference is
    // empty.
    coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>();
    RefreshHelperRow();
    RefreshSpeedRow();
    RefreshCapacityRow();
}

void HelperSpawner::RefreshHelperRow() {
    helperBuyValue = LoadPrice(HelperKeys::HelperBuyVal);
    ShowPrice(staffHelpers, helperBuyValue);
    const int hired = HiredCount();
    // Before the first hire at this station neither look is set, even if hires at other stations
    // already reach maxHelper; CanHire still refuses then. With maxHelper 3, a count of 2 is
    // buyable and 3 is full.
    if (IsHired()) {
        if (hired < maxHelper)
            ShowBuyable(staffHelpers);
        else
            ShowFull(staffHelpers);
    }
    // Reached with or without a hire here, so this row can show bars while the other two still
    // return early.
    LightBars(staffHelpers, hired);
}

void HelperSpawner::RefreshCapacityRow() {
    capacityBuyVal = LoadPrice(HelperKeys::CapacityBuyVal);
    ShowPrice(staffCapacity, capacityBuyVal);
    // The full flag is tested before IsHired, so a row saved as full shows so in any case. Without
    // the flag and without a hire the method returns before any bar is lit.
    if (world().store().HasKey(Key(HelperKeys::CapacityFull)))
        ShowFull(staffCapacity);
    else if (!IsHired())
        return;
    else
        ShowBuyable(staffCapacity);
    // A capacity of 5 with a starting capacity of 3 lights 2 bars.
    LightBars(staffCapacity, HelperCapacity() - HelperStartingCapacity());
}

void HelperSpawner::RefreshSpeedRow() {
    speedBuyValue = LoadPrice(HelperKeys::SpeedBuyVal);
    ShowPrice(staffSpeed, speedBuyValue);
    if (world().store().HasKey(Key(HelperKeys::SpeedFull)))
        ShowFull(staffSpeed);
    else if (!IsHired())
        return;
    else
        ShowBuyable(staffSpeed);
    // Level 4 lights two bars. A level below 2 gives a negative count, which LightBars treats as
    // none.
    LightBars(staffSpeed, SpeedLevel() - kSpeedLevelOfNoBars);
}

void HelperSpawner::ShowPrice(const Staff& row, int price) const {
    if (Text* label = row.text_buyValText.Get()) label->text = std::to_string(price);
}

// Does not bring back a cash button hidden by ShowFull or hide perkFull again, so it cannot turn a
// full row into a buyable one.
void HelperSpawner::ShowBuyable(const Staff& row) const {
    if (Button* cash = row.cashBuyBtn.Get()) {
        cash->interactable = true;
        cash->sprite = sprite_buyUnlocked;
    }
    if (Button* video = row.videoBuyBtn.Get()) {
        video->interactable = true;
        video->sprite = sprite_videoUnlocked;
    }
}

void HelperSpawner::ShowFull(const Staff& row) const {
    // Hides the button's whole object, while the video button below stays visible and is only
    // locked.
    if (Button* cash = row.cashBuyBtn.Get()) cash->gameObject()->SetActive(false);
    SetActiveIfSet(row.perkFull, true);
    if (Button* video = row.videoBuyBtn.Get()) {
        video->interactable = false;
        video->sprite = sprite_videoLocked;
    }
}

// A value beyond the row's bars lights them all.
void HelperSpawner::LightBars(const Staff& row, int count) {
    // The count is raised to 0 before the cast, because a negative int turned into size_t would be
    // huge and light every bar. With 5 bars, -1 lights none and 7 lights 5.
    const size_t lit = std::min(row.fillBars.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < lit; ++i) SetActiveIfSet(row.fillBars[i], true);
}

// ---- paying ----

void HelperSpawner::BuyWithCash(int price, Purchase purchase) {
    if (!coinsManager) coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>();
    CoinsManager* wallet = coinsManager.Get();
    // Exactly the price is enough. Nothing has changed yet at this point, so a refused purchase
    // leaves the wallet and the saved price alone.
    if (!wallet || wallet->collectedMoney < price) return;
    // The cash is taken and saved before the purchase runs. `price` is a copy, so the purchase can
    // raise the price field without changing what was paid.
    wallet->collectedMoney -= price;
    wallet->ShowAndSave();
    (this->*purchase)();
}

// The reward comes in a later frame (RewardedVideoGate), only while the
// station lives; the prices are read again then.
void HelperSpawner::BuyWithVideo(Purchase purchase) {
    RewardedVideoGate(*this, [this, purchase] {
        // A purchase adds the step to the price field and saves the sum, so a stale field would
        // overwrite the saved price with a wrong one. With a step of 50 and 150 saved, this reads
        // 150 and the purchase saves 200.
        LoadPrices();
        (this->*purchase)();
    });
}

// ---- hiring ----

void HelperSpawner::BuyHelper() {
    LoadPrices();
    if (CanHire()) BuyWithCash(helperBuyValue, &HelperSpawner::Hire);
}

// Checked before the video too: nobody watches a video for a helper that
// cannot come.
void HelperSpawner::BuyHelperOnVideo() {
    if (CanHire()) BuyWithVideo(&HelperSpawner::HireIfRoom);
}

// The last place may have gone while the video played.
void HelperSpawner::HireIfRoom() {
    if (CanHire()) Hire();
}

bool HelperSpawner::CanHire() {
    // The count is tested first, so a missing template is reported only when there is still room
    // for a helper.
    return HiredCount() < maxHelper && CanCreateHelper();
}

bool HelperSpawner::CanCreateHelper() {
    if (helperPrefab && helperSpawnPoint) return true;
    if (!noTemplateLogged_)
        Log::Error("HelperSpawner " + gameObject()->name() +
                   ": no helperPrefab or helperSpawnPoint; no helper is made");
    // Hiring and SpawnSavedHelper share this flag, so one message serves both for as long as the
    // component exists.
    noTemplateLogged_ = true;
    return false;
}

void HelperSpawner::Hire() {
    AudioManager::PlaySound(*this, "Upgrade");
    helperBuyValue += moneyIncreaseVal;
    SavePrice(HelperKeys::HelperBuyVal, helperBuyValue);
    CreateHelper(true);
    if (!IsHired()) {
        // The flag must be stored before the two refreshes, since both return early while IsHired
        // is false. The helper is made earlier still, so they can take their defaults from it.
        world().store().SetString(Key(HelperKeys::Hired), "");
        RefreshSpeedRow();
        RefreshCapacityRow();
    }
    PrefKeys prefs = Prefs(*this);
    // Saved before RefreshHelperRow, which reads the count back from the store. With maxHelper 3
    // and 2 hired this writes 3, and the refresh shows the row as full.
    prefs.SetNumberOfHelpers(prefs.CurrentScene(), HiredCount() + 1);
    RefreshHelperRow();
}

Helper* HelperSpawner::SpawnSavedHelper() {
    return CanCreateHelper() ? CreateHelper(false) : nullptr;
}

Helper* HelperSpawner::CreateHelper(bool withBurst) {
    const Transform* at = helperSpawnPoint.Get();
    if (!helperPrefab || !at) return nullptr;
    SceneObject* made =
        Instantiate(helperPrefab, *gameObject()->scene(), at->position(), at->rotation());
    Helper* madeHelper = made ? made->GetComponent<Helper>() : nullptr;
    if (!madeHelper) {
        Log::Error("HelperSpawner " + gameObject()->name() + ": helperPrefab " +
                   helperPrefab->assetPath + " has no Helper");
        return nullptr;
    }
    // The station link is set by the time ApplySavedValues runs. `helper` then moves on to the
    // newest helper, whose values serve as defaults where nothing is saved.
    madeHelper->helperSpawner = this;
    madeHelper->ApplySavedValues();
    helper = madeHelper;
    if (withBurst)
        if (ParticleEffect* burst = at->GetComponentInChildren<ParticleEffect>()) burst->Play();
    return madeHelper;
}

// ---- upgrades ----

void HelperSpawner::BuyCapacity() {
    LoadPrices();
    BuyWithCash(capacityBuyVal, &HelperSpawner::UpgradeCapacity);
}

void HelperSpawner::BuyCapacityOnVideo() {
    BuyWithVideo(&HelperSpawner::UpgradeCapacity);
}

void HelperSpawner::UpgradeCapacity() {
    AudioManager::PlaySound(*this, "Upgrade");
    capacityBuyVal += moneyIncreaseVal;
    SavePrice(HelperKeys::CapacityBuyVal, capacityBuyVal);
    // Read before the upgrade, so the mark tests the old capacity. With a step of 1, the purchase
    // from 7 to 8 does not mark the perk, and the next one, from 8 to 9, does.
    const int capacity = HelperCapacity();
    if (capacity == kCapacityFullAt)
        MarkFull(HelperKeys::CapacityFull, capacityFullText, helperCapacityBtn);
    // No helper to hear it (none back yet): saved for the helpers to come.
    auto& upgrade = Shared(*this).HelperBuy_UpgradePoint.a_OnBuyCapacity;
    // The store takes the new total, while listeners get only the step. At capacity 4 with a step
    // of 2, the station saves 6 itself or raises 2.
    if (upgrade.Empty())
        world().store().SetInt(HelperKeys::CapacityVal(srNo), capacity + increaseCapacityVal);
    else
        upgrade.Raise(increaseCapacityVal);
    RefreshCapacityRow();
}

void HelperSpawner::BuySpeed() {
    LoadPrices();
    BuyWithCash(speedBuyValue, &HelperSpawner::UpgradeSpeed);
}

void HelperSpawner::BuySpeedOnVideo() {
    BuyWithVideo(&HelperSpawner::UpgradeSpeed);
}

void HelperSpawner::UpgradeSpeed() {
    AudioManager::PlaySound(*this, "Upgrade");
    speedBuyValue += moneyIncreaseVal;
    SavePrice(HelperKeys::SpeedBuyVal, speedBuyValue);
    // Both values are read before anything changes, and the level is tested first, so from level 5
    // on the speed no longer matters.
    const int level = SpeedLevel();
    const float speed = HelperWalkingSpeed();
    if (level >= kSpeedFullLevel) {
        MarkFull(HelperKeys::SpeedFull, speedFullText, helperSpeedBtn);
        SaveSpeedLevel(level + 1);
    } else if (speed >= kTopWalkingSpeed) {
        SaveSpeedLevel(level + 1);  // the helpers walk no faster
    } else if (auto& upgrade = Shared(*this).HelperBuy_UpgradePoint.a_OnBuySpeed; upgrade.Empty()) {
        // As every helper would: its speed, and the whole part as the level.
        const float faster = speed + static_cast<float>(increaseSpeedVal);
        // With a step of 1, a speed of 3.5 is saved as 4.5 and the level as 4. The next purchase
        // finds 4.5 above the top speed and only raises the level to 5; the one after that marks
        // the perk full and saves level 6.
        world().store().SetFloat(HelperKeys::SpeedVal(srNo), faster);
        SaveSpeedLevel(static_cast<int>(std::trunc(faster)));
    } else {
        upgrade.Raise(increaseSpeedVal);
    }
    RefreshSpeedRow();
}

void HelperSpawner::MarkFull(std::string_view suffix, const Ref<SceneObject>& fullText,
                             const Ref<Button>& button) const {
    // The text and button here are separate references from those in the perk row. The row itself
    // changes when the caller refreshes it and finds the key saved below.
    SetActiveIfSet(fullText, true);
    if (Button* b = button.Get()) b->interactable = false;
    world().store().SetString(Key(suffix), "True");
}

void HelperSpawner::Describe(TypeBuilder<HelperSpawner>& t) {
    // These strings are the names under which the component and its fields are known outside the
    // code, so renaming a member should leave its string alone.
    t.Name("HelperSpawner")
        .Field("staffHelpers", &HelperSpawner::staffHelpers)
        .Field("staffCapacity", &HelperSpawner::staffCapacity)
        .Field("staffSpeed", &HelperSpawner::staffSpeed)
        .Field("maxHelper", &HelperSpawner::maxHelper)
        .Field("helperCapacityBtn", &HelperSpawner::helperCapacityBtn)
        .Field("capacityFullText", &HelperSpawner::capacityFullText)
        .Field("helperSpeedBtn", &HelperSpawner::helperSpeedBtn)
        .Field("speedFullText", &HelperSpawner::speedFullText)
        .Field("sprite_buyUnlocked", &HelperSpawner::sprite_buyUnlocked)
        .Field("sprite_videoUnlocked", &HelperSpawner::sprite_videoUnlocked)
        .Field("sprite_videoLocked", &HelperSpawner::sprite_videoLocked)
        .Field("moneyIncreaseVal", &HelperSpawner::moneyIncreaseVal)
        .Field("increaseCapacityVal", &HelperSpawner::increaseCapacityVal)
        .Field("increaseSpeedVal", &HelperSpawner::increaseSpeedVal)
        .Field("helperPrefab", &HelperSpawner::helperPrefab)
        .Field("helperSpawnPoint", &HelperSpawner::helperSpawnPoint)
        .Field("prefName", &HelperSpawner::prefName)
        .Field("srNo", &HelperSpawner::srNo)
        .Field("helperBuyValue", &HelperSpawner::helperBuyValue)
        .Field("capacityBuyVal", &HelperSpawner::capacityBuyVal)
        .Field("speedBuyValue", &HelperSpawner::speedBuyValue)
        .Field("coinsManager", &HelperSpawner::coinsManager)
        .Field("helper", &HelperSpawner::helper);
    // The names a window button can be bound to; each leads to a public method without arguments.
    t.Op("BuyHelper", &HelperSpawner::BuyHelper)
        .Op("BuyHelperOnVideo", &HelperSpawner::BuyHelperOnVideo)
        .Op("BuyCapacity", &HelperSpawner::BuyCapacity)
        .Op("BuyCapacityOnVideo", &HelperSpawner::BuyCapacityOnVideo)
        .Op("BuySpeed", &HelperSpawner::BuySpeed)
        .Op("BuySpeedOnVideo", &HelperSpawner::BuySpeedOnVideo);
}

}  // namespace sf
