#pragma once
// The vocabulary of the saved progress: every key the game keeps in the
// persistent store, with typed accessors and the default each reader passes.
//
// Rules every accessor follows:
// - a get never writes: a key stays absent until its writer runs, so has-key
//   tests and defaults keep working on a fresh install;
// - composed keys are plain concatenations built on every call (nothing is
//   cached); ints inside keys are decimal text with a leading '-' for
//   negatives and no grouping;
// - text flags hold "true" or "false" (case-sensitive) and read as "false"
//   when absent; a stored text that is neither matches neither test.
// One PrefKeys names the store of one world: Prefs(*this) in a component.
#include <string>
#include <string_view>

namespace sf {

class Object;
class PrefStore;
class World;

class PrefKeys {
public:
    explicit PrefKeys(World& world) : world_(&world) {}

    // Key texts used as prefixes by callers that build their own keys.
    static constexpr std::string_view HelperSpeed = "HelperSpeed";
    static constexpr std::string_view shopName = "ShopName";

    // ---- tutorial and first-session flags ----
    int IsFirstSession();  // "IsFirstSession", default 0
    void SetIsFirstSession(int value);
    int TutorialIndex();  // "TutorialIndex", default 0
    void SetTutorialIndex(int value);
    std::string IsTutorialComplete();
    void SetIsTutorialComplete(std::string_view flag);
    std::string IsPickedFirstItemFromIsle();
    void SetIsPickedFirstItemFromIsle(std::string_view flag);
    // Stored as "isPlacedFirstItemOnIsle" (lower-case first letter).
    std::string IsPlacedFirstItemOnIsle();
    void SetIsPlacedFirstItemOnIsle(std::string_view flag);
    std::string IsFirstItemSold();
    void SetIsFirstItemSold(std::string_view flag);
    std::string IsMoneyBundleStartingPhase();
    void SetIsMoneyBundleStartingPhase(std::string_view flag);
    // Stored as "IsCustomerStartingPhase".
    std::string IsCustomerStartingPhaseDone();
    void SetIsCustomerStartingPhaseDone(std::string_view flag);
    std::string IsFirstPurchaseComplete();
    void SetIsFirstPurchaseComplete(std::string_view flag);

    // ---- settings: 1 on, 0 off, default 1 ----
    int MusicStatus();
    void SetMusicStatus(int value);
    int SoundStatus();
    void SetSoundStatus(int value);
    int HapticStatus();
    void SetHapticStatus(int value);
    int CleanerPref();  // default 0
    void SetCleanerPref(int value);

    // ---- shops and scenes ----
    // The current-scene value, default "".
    std::string CurrentScene();
    void SetCurrentScene(std::string_view sceneName);
    // 1 "CandyShop-Gameplay", 2 "ChocoShop", 3 "DonutShop", 4 "IcecreamShop",
    // 0 for anything else (also "CakeShop" and "LibraryGameplay").
    int GetCurrentSceneIndex();
    std::string CandyShopComplete();
    void SetCandyShopComplete(std::string_view flag);
    std::string ChocoShopComplete();
    void SetChocoShopComplete(std::string_view flag);
    std::string DonutShopComplete();
    void SetDonutShopComplete(std::string_view flag);
    std::string IceCreamShopComplete();
    void SetIceCreamShopComplete(std::string_view flag);
    std::string CakeShopComplete();
    void SetCakeShopComplete(std::string_view flag);

    // "ShopDuration" + shop, seconds, default 0.
    float GetShopDuration(std::string_view _shopName);
    void SetShopDuration(std::string_view _shopName, float _duration);
    // "OrderLevel" + shop, default 1.
    int GetShopOrderLevel(std::string_view _shopName);
    void SetShopOrderLevel(std::string_view _shopName, int _level);
    // "DeliveryGuy" + shop, default 0.
    int GetDeliveryGuyVideoPref(std::string_view _shopName);
    void SetDeliveryGuyVideoPref(std::string_view _shopName, int _counter);
    // "SkateboardUseLifetime", default 0.
    int GetSkateboardUseLifetime();
    void SetSkateboardUseLifetime(int _value);
    // "SkateboardUsedPerShop" + shop, default 0.
    int GetSkateboardUsedPerShop(std::string_view _shopName);
    void SetSkateboardUsedPerShop(std::string_view _shopName, int _value);

    // ---- money ----
    // "ShopName" + shop + decimal stack id: notes lying on that cash stack, default 0.
    int GetStoredMoney(std::string_view _shopName, int _stackID);
    void SetStoredMoney(std::string_view _shopName, int _stackID, int _money);

    // ---- staff (callers pass the current-scene value) ----
    // "noOfHelpers" + scene, default 0.
    int GetNumberOfHelpers(std::string_view _sceneName);
    void SetNumberOfHelpers(std::string_view _sceneName, int _value);
    // "HelperSpeed" + scene, default 0.
    int GetHelperSpeed(std::string_view _sceneName);
    void SetHelperSpeed(std::string_view _sceneName, int _value);

    // ---- player (callers pass the active scene name) ----
    // text passed in + "Speed", world units per second, default 5.
    float GetPlayerSpeed(std::string_view _pref);
    void SetPlayerSpeed(std::string_view _pref, float _speed);

    // The name of the scene the engine has loaded at this moment ("" when no
    // engine runs); the "active scene name" that player keys are built from.
    std::string ActiveSceneName();

private:
    PrefStore& store() const;
    std::string Flag(std::string_view key) const;
    void SetFlag(std::string_view key, std::string_view flag) const;

    World* world_;

    static constexpr std::string_view tutorialIndex = "TutorialIndex";
    static constexpr std::string_view isTutorialComplete = "IsTutorialComplete";
    static constexpr std::string_view isPickedFirstItemFromIsle = "IsPickedFirstItemFromIsle";
    static constexpr std::string_view isPlacedFirstItemOnIsle = "isPlacedFirstItemOnIsle";
    static constexpr std::string_view isFirstItemSold = "IsFirstItemSold";
    static constexpr std::string_view isMoneyBundleStartingPhase = "IsMoneyBundleStartingPhase";
    static constexpr std::string_view isCustomerStartingPhase = "IsCustomerStartingPhase";
    static constexpr std::string_view isFirstPurchaseComplete = "IsFirstPurchaseComplete";
    static constexpr std::string_view orderLevel = "OrderLevel";
    static constexpr std::string_view deliveryGuy = "DeliveryGuy";
    static constexpr std::string_view skateboardUseLifetime = "SkateboardUseLifetime";
    static constexpr std::string_view skateboardUsedPerShop = "SkateboardUsedPerShop";
    static constexpr std::string_view shopDuration = "ShopDuration";
};

// The saved-progress keys of the game `object` belongs to.
PrefKeys Prefs(const Object& object);

}  // namespace sf
