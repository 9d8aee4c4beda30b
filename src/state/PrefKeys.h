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
// All accessors go through PrefStore::Current().
#include <string>
#include <string_view>

namespace sf {

class PrefKeys {
public:
    PrefKeys() = delete;

    // Key texts used as prefixes by callers that build their own keys.
    static constexpr std::string_view HelperSpeed = "HelperSpeed";
    static constexpr std::string_view shopName = "ShopName";

    // ---- tutorial and first-session flags ----
    static int IsFirstSession();  // "IsFirstSession", default 0
    static void SetIsFirstSession(int value);
    static int TutorialIndex();  // "TutorialIndex", default 0
    static void SetTutorialIndex(int value);
    static std::string IsTutorialComplete();
    static void SetIsTutorialComplete(std::string_view flag);
    static std::string IsPickedFirstItemFromIsle();
    static void SetIsPickedFirstItemFromIsle(std::string_view flag);
    // Stored as "isPlacedFirstItemOnIsle" (lower-case first letter).
    static std::string IsPlacedFirstItemOnIsle();
    static void SetIsPlacedFirstItemOnIsle(std::string_view flag);
    static std::string IsFirstItemSold();
    static void SetIsFirstItemSold(std::string_view flag);
    static std::string IsMoneyBundleStartingPhase();
    static void SetIsMoneyBundleStartingPhase(std::string_view flag);
    // Stored as "IsCustomerStartingPhase".
    static std::string IsCustomerStartingPhaseDone();
    static void SetIsCustomerStartingPhaseDone(std::string_view flag);
    static std::string IsFirstPurchaseComplete();
    static void SetIsFirstPurchaseComplete(std::string_view flag);

    // ---- settings: 1 on, 0 off, default 1 ----
    static int MusicStatus();
    static void SetMusicStatus(int value);
    static int SoundStatus();
    static void SetSoundStatus(int value);
    static int HapticStatus();
    static void SetHapticStatus(int value);
    static int CleanerPref();  // default 0
    static void SetCleanerPref(int value);

    // ---- shops and scenes ----
    // The current-scene value, default "".
    static std::string CurrentScene();
    static void SetCurrentScene(std::string_view sceneName);
    // 1 "CandyShop-Gameplay", 2 "ChocoShop", 3 "DonutShop", 4 "IcecreamShop",
    // 0 for anything else (also "CakeShop" and "LibraryGameplay").
    static int GetCurrentSceneIndex();
    static std::string CandyShopComplete();
    static void SetCandyShopComplete(std::string_view flag);
    static std::string ChocoShopComplete();
    static void SetChocoShopComplete(std::string_view flag);
    static std::string DonutShopComplete();
    static void SetDonutShopComplete(std::string_view flag);
    static std::string IceCreamShopComplete();
    static void SetIceCreamShopComplete(std::string_view flag);
    static std::string CakeShopComplete();
    static void SetCakeShopComplete(std::string_view flag);

    // "ShopDuration" + shop, seconds, default 0.
    static float GetShopDuration(std::string_view _shopName);
    static void SetShopDuration(std::string_view _shopName, float _duration);
    // "OrderLevel" + shop, default 1.
    static int GetShopOrderLevel(std::string_view _shopName);
    static void SetShopOrderLevel(std::string_view _shopName, int _level);
    // "DeliveryGuy" + shop, default 0.
    static int GetDeliveryGuyVideoPref(std::string_view _shopName);
    static void SetDeliveryGuyVideoPref(std::string_view _shopName, int _counter);
    // "SkateboardUseLifetime", default 0.
    static int GetSkateboardUseLifetime();
    static void SetSkateboardUseLifetime(int _value);
    // "SkateboardUsedPerShop" + shop, default 0.
    static int GetSkateboardUsedPerShop(std::string_view _shopName);
    static void SetSkateboardUsedPerShop(std::string_view _shopName, int _value);

    // ---- money ----
    // "ShopName" + shop + decimal stack id: notes lying on that cash stack, default 0.
    static int GetStoredMoney(std::string_view _shopName, int _stackID);
    static void SetStoredMoney(std::string_view _shopName, int _stackID, int _money);

    // ---- staff (callers pass the current-scene value) ----
    // "noOfHelpers" + scene, default 0.
    static int GetNumberOfHelpers(std::string_view _sceneName);
    static void SetNumberOfHelpers(std::string_view _sceneName, int _value);
    // "HelperSpeed" + scene, default 0.
    static int GetHelperSpeed(std::string_view _sceneName);
    static void SetHelperSpeed(std::string_view _sceneName, int _value);

    // ---- player (callers pass the active scene name) ----
    // text passed in + "Speed", world units per second, default 5.
    static float GetPlayerSpeed(std::string_view _pref);
    static void SetPlayerSpeed(std::string_view _pref, float _speed);

    // The name of the scene the engine has loaded at this moment ("" when no
    // engine runs); the "active scene name" that player keys are built from.
    static std::string ActiveSceneName();

private:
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

}  // namespace sf
