// The saved-progress vocabulary: defaults on a fresh install, exact key
// texts (composed keys included), and the scene index mapping.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "state/PrefKeys.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

using Reader = std::function<std::string()>;
template <class F>
Reader Text(F f) {
    return [f] {
        if constexpr (std::is_same_v<decltype(f()), std::string>) return f();
        else {
            std::ostringstream out;
            out << f();
            return out.str();
        }
    };
}

struct DefaultCase {
    const char* name;
    Reader read;
    std::string expected;
};

class PrefKeysTest : public StateTest {};

TEST_F(PrefKeysTest, FreshStoreReadsEveryDefaultAndCreatesNoKey) {
    const DefaultCase cases[] = {
        {"IsFirstSession", Text(PrefKeys::IsFirstSession), "0"},
        {"TutorialIndex", Text(PrefKeys::TutorialIndex), "0"},
        {"IsTutorialComplete", Text(PrefKeys::IsTutorialComplete), "false"},
        {"IsPickedFirstItemFromIsle", Text(PrefKeys::IsPickedFirstItemFromIsle), "false"},
        {"IsPlacedFirstItemOnIsle", Text(PrefKeys::IsPlacedFirstItemOnIsle), "false"},
        {"IsFirstItemSold", Text(PrefKeys::IsFirstItemSold), "false"},
        {"IsMoneyBundleStartingPhase", Text(PrefKeys::IsMoneyBundleStartingPhase), "false"},
        {"IsCustomerStartingPhaseDone", Text(PrefKeys::IsCustomerStartingPhaseDone), "false"},
        {"IsFirstPurchaseComplete", Text(PrefKeys::IsFirstPurchaseComplete), "false"},
        {"MusicStatus", Text(PrefKeys::MusicStatus), "1"},
        {"SoundStatus", Text(PrefKeys::SoundStatus), "1"},
        {"HapticStatus", Text(PrefKeys::HapticStatus), "1"},
        {"CleanerPref", Text(PrefKeys::CleanerPref), "0"},
        {"CurrentScene", Text(PrefKeys::CurrentScene), ""},
        {"GetCurrentSceneIndex", Text(PrefKeys::GetCurrentSceneIndex), "0"},
        {"CandyShopComplete", Text(PrefKeys::CandyShopComplete), "false"},
        {"ChocoShopComplete", Text(PrefKeys::ChocoShopComplete), "false"},
        {"DonutShopComplete", Text(PrefKeys::DonutShopComplete), "false"},
        {"IceCreamShopComplete", Text(PrefKeys::IceCreamShopComplete), "false"},
        {"CakeShopComplete", Text(PrefKeys::CakeShopComplete), "false"},
        {"GetShopDuration", Text([] { return PrefKeys::GetShopDuration("ChocoShop"); }), "0"},
        {"GetShopOrderLevel", Text([] { return PrefKeys::GetShopOrderLevel("ChocoShop"); }), "1"},
        {"GetDeliveryGuyVideoPref", Text([] { return PrefKeys::GetDeliveryGuyVideoPref("ChocoShop"); }), "0"},
        {"GetSkateboardUseLifetime", Text(PrefKeys::GetSkateboardUseLifetime), "0"},
        {"GetSkateboardUsedPerShop", Text([] { return PrefKeys::GetSkateboardUsedPerShop("ChocoShop"); }), "0"},
        {"GetStoredMoney", Text([] { return PrefKeys::GetStoredMoney("ChocoShop", 2); }), "0"},
        {"GetNumberOfHelpers", Text([] { return PrefKeys::GetNumberOfHelpers("ChocoShop"); }), "0"},
        {"GetHelperSpeed", Text([] { return PrefKeys::GetHelperSpeed("ChocoShop"); }), "0"},
        {"GetPlayerSpeed", Text([] { return PrefKeys::GetPlayerSpeed("ChocoShop"); }), "5"},
    };
    for (const DefaultCase& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;
    EXPECT_TRUE(PrefStore::Current().List().empty()) << "a read wrote a key";
}

struct KeyCase {
    const char* name;
    std::function<void()> write;
    Reader readBack;
    std::string key;
    std::string stored;  // as the store lists it, and as the reader returns it
};

TEST_F(PrefKeysTest, EveryWriterUsesItsExactKey) {
    const KeyCase cases[] = {
        {"IsFirstSession", [] { PrefKeys::SetIsFirstSession(1); }, Text(PrefKeys::IsFirstSession), "IsFirstSession", "1"},
        {"TutorialIndex", [] { PrefKeys::SetTutorialIndex(3); }, Text(PrefKeys::TutorialIndex), "TutorialIndex", "3"},
        {"IsTutorialComplete", [] { PrefKeys::SetIsTutorialComplete("true"); }, Text(PrefKeys::IsTutorialComplete), "IsTutorialComplete", "true"},
        {"IsPickedFirstItemFromIsle", [] { PrefKeys::SetIsPickedFirstItemFromIsle("true"); }, Text(PrefKeys::IsPickedFirstItemFromIsle), "IsPickedFirstItemFromIsle", "true"},
        {"IsPlacedFirstItemOnIsle", [] { PrefKeys::SetIsPlacedFirstItemOnIsle("true"); }, Text(PrefKeys::IsPlacedFirstItemOnIsle), "isPlacedFirstItemOnIsle", "true"},
        {"IsFirstItemSold", [] { PrefKeys::SetIsFirstItemSold("true"); }, Text(PrefKeys::IsFirstItemSold), "IsFirstItemSold", "true"},
        {"IsMoneyBundleStartingPhase", [] { PrefKeys::SetIsMoneyBundleStartingPhase("true"); }, Text(PrefKeys::IsMoneyBundleStartingPhase), "IsMoneyBundleStartingPhase", "true"},
        {"IsCustomerStartingPhaseDone", [] { PrefKeys::SetIsCustomerStartingPhaseDone("true"); }, Text(PrefKeys::IsCustomerStartingPhaseDone), "IsCustomerStartingPhase", "true"},
        {"IsFirstPurchaseComplete", [] { PrefKeys::SetIsFirstPurchaseComplete("true"); }, Text(PrefKeys::IsFirstPurchaseComplete), "IsFirstPurchaseComplete", "true"},
        {"MusicStatus", [] { PrefKeys::SetMusicStatus(0); }, Text(PrefKeys::MusicStatus), "MusicStatus", "0"},
        {"SoundStatus", [] { PrefKeys::SetSoundStatus(0); }, Text(PrefKeys::SoundStatus), "SoundStatus", "0"},
        {"HapticStatus", [] { PrefKeys::SetHapticStatus(0); }, Text(PrefKeys::HapticStatus), "HapticStatus", "0"},
        {"CleanerPref", [] { PrefKeys::SetCleanerPref(2); }, Text(PrefKeys::CleanerPref), "CleanerPref", "2"},
        {"CurrentScene", [] { PrefKeys::SetCurrentScene("DonutShop"); }, Text(PrefKeys::CurrentScene), "CurrentScene", "DonutShop"},
        {"CandyShopComplete", [] { PrefKeys::SetCandyShopComplete("true"); }, Text(PrefKeys::CandyShopComplete), "CandyShopComplete", "true"},
        {"ChocoShopComplete", [] { PrefKeys::SetChocoShopComplete("true"); }, Text(PrefKeys::ChocoShopComplete), "ChocoShopComplete", "true"},
        {"DonutShopComplete", [] { PrefKeys::SetDonutShopComplete("true"); }, Text(PrefKeys::DonutShopComplete), "DonutShopComplete", "true"},
        {"IceCreamShopComplete", [] { PrefKeys::SetIceCreamShopComplete("true"); }, Text(PrefKeys::IceCreamShopComplete), "IceCreamShopComplete", "true"},
        {"CakeShopComplete", [] { PrefKeys::SetCakeShopComplete("true"); }, Text(PrefKeys::CakeShopComplete), "CakeShopComplete", "true"},
        {"ShopDuration", [] { PrefKeys::SetShopDuration("ChocoShop", 12.5f); }, Text([] { return PrefKeys::GetShopDuration("ChocoShop"); }), "ShopDurationChocoShop", "12.5"},
        {"OrderLevel", [] { PrefKeys::SetShopOrderLevel("ChocoShop", 3); }, Text([] { return PrefKeys::GetShopOrderLevel("ChocoShop"); }), "OrderLevelChocoShop", "3"},
        {"DeliveryGuy", [] { PrefKeys::SetDeliveryGuyVideoPref("ChocoShop", 2); }, Text([] { return PrefKeys::GetDeliveryGuyVideoPref("ChocoShop"); }), "DeliveryGuyChocoShop", "2"},
        {"SkateboardUseLifetime", [] { PrefKeys::SetSkateboardUseLifetime(4); }, Text(PrefKeys::GetSkateboardUseLifetime), "SkateboardUseLifetime", "4"},
        {"SkateboardUsedPerShop", [] { PrefKeys::SetSkateboardUsedPerShop("ChocoShop", 5); }, Text([] { return PrefKeys::GetSkateboardUsedPerShop("ChocoShop"); }), "SkateboardUsedPerShopChocoShop", "5"},
        {"StoredMoney", [] { PrefKeys::SetStoredMoney("ChocoShop", 2, 7); }, Text([] { return PrefKeys::GetStoredMoney("ChocoShop", 2); }), "ShopNameChocoShop2", "7"},
        {"StoredMoney negative id", [] { PrefKeys::SetStoredMoney("ChocoShop", -12, 8); }, Text([] { return PrefKeys::GetStoredMoney("ChocoShop", -12); }), "ShopNameChocoShop-12", "8"},
        {"StoredMoney big id", [] { PrefKeys::SetStoredMoney("", 1234567, 1); }, Text([] { return PrefKeys::GetStoredMoney("", 1234567); }), "ShopName1234567", "1"},
        {"NumberOfHelpers", [] { PrefKeys::SetNumberOfHelpers("ChocoShop", 2); }, Text([] { return PrefKeys::GetNumberOfHelpers("ChocoShop"); }), "noOfHelpersChocoShop", "2"},
        {"HelperSpeed", [] { PrefKeys::SetHelperSpeed("ChocoShop", 6); }, Text([] { return PrefKeys::GetHelperSpeed("ChocoShop"); }), "HelperSpeedChocoShop", "6"},
        {"PlayerSpeed", [] { PrefKeys::SetPlayerSpeed("ChocoShop", 6.5f); }, Text([] { return PrefKeys::GetPlayerSpeed("ChocoShop"); }), "ChocoShopSpeed", "6.5"},
    };
    for (const KeyCase& c : cases) {
        PrefStore::Current().DeleteAll();
        c.write();
        const auto entries = PrefStore::Current().List();
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].key, c.key) << c.name;
        EXPECT_EQ(entries[0].value, c.stored) << c.name;
        EXPECT_EQ(c.readBack(), c.stored) << c.name;
    }
}

TEST_F(PrefKeysTest, LowerCasePlacedFlagIsTheOnlySpellingRead) {
    PrefStore::Current().SetString("IsPlacedFirstItemOnIsle", "true");  // the sibling spelling
    EXPECT_EQ(PrefKeys::IsPlacedFirstItemOnIsle(), "false");
    PrefStore::Current().SetString("isPlacedFirstItemOnIsle", "true");
    EXPECT_EQ(PrefKeys::IsPlacedFirstItemOnIsle(), "true");
}

TEST_F(PrefKeysTest, FlagsCompareCaseSensitively) {
    PrefKeys::SetIsTutorialComplete("True");
    EXPECT_NE(PrefKeys::IsTutorialComplete(), "true");
    EXPECT_NE(PrefKeys::IsTutorialComplete(), "false");
}

TEST_F(PrefKeysTest, CurrentSceneIndexTable) {
    const std::pair<const char*, int> cases[] = {
        {"CandyShop-Gameplay", 1}, {"ChocoShop", 2}, {"DonutShop", 3}, {"IcecreamShop", 4},
        {"CakeShop", 0},           {"LibraryGameplay", 0}, {"", 0},   {"chocoshop", 0},
        {"IceCreamShop", 0},       {"CandyShop", 0},
    };
    for (const auto& [scene, index] : cases) {
        PrefKeys::SetCurrentScene(scene);
        EXPECT_EQ(PrefKeys::GetCurrentSceneIndex(), index) << '"' << scene << '"';
    }
}

TEST_F(PrefKeysTest, ComposedKeysFollowEveryCallNotTheFirst) {
    PrefKeys::SetStoredMoney("ChocoShop", 2, 4);
    PrefKeys::SetStoredMoney("DonutShop", 2, 9);
    EXPECT_EQ(PrefKeys::GetStoredMoney("ChocoShop", 2), 4);
    EXPECT_EQ(PrefKeys::GetStoredMoney("DonutShop", 2), 9);
    EXPECT_EQ(PrefKeys::GetStoredMoney("ChocoShop", 3), 0);
}

TEST_F(PrefKeysTest, PlayerKeysUseTheLoadedSceneName) {
    ASSERT_EQ(Load("named_choco.json"), "");
    EXPECT_EQ(PrefKeys::ActiveSceneName(), "ChocoShop");
    PrefKeys::SetPlayerSpeed(PrefKeys::ActiveSceneName(), 7);
    EXPECT_TRUE(PrefStore::Current().HasKey("ChocoShopSpeed"));
}

}  // namespace
}  // namespace sf
