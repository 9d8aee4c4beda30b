/*
 * Gives typed access to saved settings and progress. Store getters read at the time of the call
 * with their own default and setters write straight through, so nothing is cached here;
 * ActiveSceneName alone asks the scene manager instead. Keys are either fixed or built by Join,
 * mostly from a fixed part and a shop name. The getter and setter of a pair must use the same key,
 * and changing a key leaves values saved under the old one unread.
 */
#include "state/PrefKeys.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/scene/Handle.h"
#include "platform/store/PrefStore.h"

namespace sf {
namespace {

// Reserves the final length up front. The result owns its text, so views of temporaries may be
// passed in.
std::string Join(std::string_view a, std::string_view b) {
    std::string key;
    key.reserve(a.size() + b.size());
    key.append(a).append(b);
    return key;
}

constexpr std::string_view kFalse = "false";

}  // namespace

// The result refers to the object's world and must not outlive it.
PrefKeys Prefs(const Object& object) { return PrefKeys(object.world()); }

PrefStore& PrefKeys::store() const { return world_->store(); }
// A flag never saved reads as "false". SetFlag stores the text as given, without checking that it
// is "true" or "false".
std::string PrefKeys::Flag(std::string_view key) const { return store().GetString(key, kFalse); }
void PrefKeys::SetFlag(std::string_view key, std::string_view flag) const { store().SetString(key, flag); }

int PrefKeys::IsFirstSession() { return store().GetInt("IsFirstSession", 0); }
void PrefKeys::SetIsFirstSession(int value) { store().SetInt("IsFirstSession", value); }
int PrefKeys::TutorialIndex() { return store().GetInt(tutorialIndex, 0); }
void PrefKeys::SetTutorialIndex(int value) { store().SetInt(tutorialIndex, value); }

std::string PrefKeys::IsTutorialComplete() { return Flag(isTutorialComplete); }
void PrefKeys::SetIsTutorialComplete(std::string_view f) { SetFlag(isTutorialComplete, f); }
std::string PrefKeys::IsPickedFirstItemFromIsle() { return Flag(isPickedFirstItemFromIsle); }
void PrefKeys::SetIsPickedFirstItemFromIsle(std::string_view f) { SetFlag(isPickedFirstItemFromIsle, f); }
std::string PrefKeys::IsPlacedFirstItemOnIsle() { return Flag(isPlacedFirstItemOnIsle); }
void PrefKeys::SetIsPlacedFirstItemOnIsle(std::string_view f) { SetFlag(isPlacedFirstItemOnIsle, f); }
std::string PrefKeys::IsFirstItemSold() { return Flag(isFirstItemSold); }
void PrefKeys::SetIsFirstItemSold(std::string_view f) { SetFlag(isFirstItemSold, f); }
std::string PrefKeys::IsMoneyBundleStartingPhase() { return Flag(isMoneyBundleStartingPhase); }
void PrefKeys::SetIsMoneyBundleStartingPhase(std::string_view f) { SetFlag(isMoneyBundleStartingPhase, f); }
std::string PrefKeys::IsCustomerStartingPhaseDone() { return Flag(isCustomerStartingPhase); }
void PrefKeys::SetIsCustomerStartingPhaseDone(std::string_view f) { SetFlag(isCustomerStartingPhase, f); }
std::string PrefKeys::IsFirstPurchaseComplete() { return Flag(isFirstPurchaseComplete); }
void PrefKeys::SetIsFirstPurchaseComplete(std::string_view f) { SetFlag(isFirstPurchaseComplete, f); }

// Music, sound and haptics start at 1 in an empty store; for haptics that is the value HapticPulse
// requires before it vibrates.
int PrefKeys::MusicStatus() { return store().GetInt("MusicStatus", 1); }
void PrefKeys::SetMusicStatus(int value) { store().SetInt("MusicStatus", value); }
int PrefKeys::SoundStatus() { return store().GetInt("SoundStatus", 1); }
void PrefKeys::SetSoundStatus(int value) { store().SetInt("SoundStatus", value); }
int PrefKeys::HapticStatus() { return store().GetInt("HapticStatus", 1); }
void PrefKeys::SetHapticStatus(int value) { store().SetInt("HapticStatus", value); }
int PrefKeys::CleanerPref() { return store().GetInt("CleanerPref", 0); }
void PrefKeys::SetCleanerPref(int value) { store().SetInt("CleanerPref", value); }

std::string PrefKeys::CurrentScene() { return store().GetString("CurrentScene", ""); }
void PrefKeys::SetCurrentScene(std::string_view sceneName) { store().SetString("CurrentScene", sceneName); }

// Maps the saved scene name, not the active scene, to a number one above the matching ShopType:
// "DonutShop" gives 3 while ShopType::DonutShop is 2. The result is 0 when no name is saved or it
// is not listed; the comparison is exact, including case.
int PrefKeys::GetCurrentSceneIndex() {
    const std::string scene = CurrentScene();
    if (scene == "CandyShop-Gameplay") return 1;
    if (scene == "ChocoShop") return 2;
    if (scene == "DonutShop") return 3;
    if (scene == "IcecreamShop") return 4;
    return 0;
}

// The completion keys are not the scene names above: the ice cream key has a capital C where the
// scene is "IcecreamShop", and the cake shop has a flag but no scene index.
std::string PrefKeys::CandyShopComplete() { return Flag("CandyShopComplete"); }
void PrefKeys::SetCandyShopComplete(std::string_view f) { SetFlag("CandyShopComplete", f); }
std::string PrefKeys::ChocoShopComplete() { return Flag("ChocoShopComplete"); }
void PrefKeys::SetChocoShopComplete(std::string_view f) { SetFlag("ChocoShopComplete", f); }
std::string PrefKeys::DonutShopComplete() { return Flag("DonutShopComplete"); }
void PrefKeys::SetDonutShopComplete(std::string_view f) { SetFlag("DonutShopComplete", f); }
std::string PrefKeys::IceCreamShopComplete() { return Flag("IceCreamShopComplete"); }
void PrefKeys::SetIceCreamShopComplete(std::string_view f) { SetFlag("IceCreamShopComplete", f); }
std::string PrefKeys::CakeShopComplete() { return Flag("CakeShopComplete"); }
void PrefKeys::SetCakeShopComplete(std::string_view f) { SetFlag("CakeShopComplete", f); }

float PrefKeys::GetShopDuration(std::string_view s) { return store().GetFloat(Join(shopDuration, s), 0); }
void PrefKeys::SetShopDuration(std::string_view s, float d) { store().SetFloat(Join(shopDuration, s), d); }
// Defaults to 1, unlike the other per-shop ints, which start at 0.
int PrefKeys::GetShopOrderLevel(std::string_view s) { return store().GetInt(Join(orderLevel, s), 1); }
void PrefKeys::SetShopOrderLevel(std::string_view s, int l) { store().SetInt(Join(orderLevel, s), l); }
int PrefKeys::GetDeliveryGuyVideoPref(std::string_view s) { return store().GetInt(Join(deliveryGuy, s), 0); }
void PrefKeys::SetDeliveryGuyVideoPref(std::string_view s, int c) { store().SetInt(Join(deliveryGuy, s), c); }
// One value for the whole store, with no shop in its key; writing it does not update the per-shop
// one below, nor the reverse.
int PrefKeys::GetSkateboardUseLifetime() { return store().GetInt(skateboardUseLifetime, 0); }
void PrefKeys::SetSkateboardUseLifetime(int v) { store().SetInt(skateboardUseLifetime, v); }
int PrefKeys::GetSkateboardUsedPerShop(std::string_view s) {
    return store().GetInt(Join(skateboardUsedPerShop, s), 0);
}
void PrefKeys::SetSkateboardUsedPerShop(std::string_view s, int v) {
    store().SetInt(Join(skateboardUsedPerShop, s), v);
}

int PrefKeys::GetStoredMoney(std::string_view s, int id) {
    // The inner Join puts the shop name after the prefix and the outer one adds the id: shop
    // "DonutShop" with stack 2 reads "ShopNameDonutShop2". No separator is added, so name and id
    // together must be unique.
    return store().GetInt(Join(Join(shopName, s), std::to_string(id)), 0);
}
void PrefKeys::SetStoredMoney(std::string_view s, int id, int money) {
    store().SetInt(Join(Join(shopName, s), std::to_string(id)), money);
}

int PrefKeys::GetNumberOfHelpers(std::string_view s) { return store().GetInt(Join("noOfHelpers", s), 0); }
void PrefKeys::SetNumberOfHelpers(std::string_view s, int v) { store().SetInt(Join("noOfHelpers", s), v); }
int PrefKeys::GetHelperSpeed(std::string_view s) { return store().GetInt(Join(HelperSpeed, s), 0); }
void PrefKeys::SetHelperSpeed(std::string_view s, int v) { store().SetInt(Join(HelperSpeed, s), v); }

// Here the caller's text comes first: pref "Player" gives the key "PlayerSpeed". With nothing
// saved the speed is 5.
float PrefKeys::GetPlayerSpeed(std::string_view pref) { return store().GetFloat(Join(pref, "Speed"), 5); }
void PrefKeys::SetPlayerSpeed(std::string_view pref, float speed) { store().SetFloat(Join(pref, "Speed"), speed); }

std::string PrefKeys::ActiveSceneName() {
    // A world without scenes yields an empty name, and the scene manager is not asked.
    if (!world_->HasScenes()) return "";
    return world_->scenes().ActiveSceneName();
}

}  // namespace sf
