// The saved-progress vocabulary: defaults on a fresh install, exact key
// texts (composed keys included), and the scene index mapping.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <sstream>
#include <string>

#include "state/PrefKeys.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// A reader of one key, as text, on the keys of the test's game.
using Reader = std::function<std::string(PrefKeys&)>;
// Turns a PrefKeys reader into a Reader that yields text, so readers returning strings, ints and
// floats fit one table and compare with one expected string. F may be a member function pointer or
// a lambda, since std::invoke calls both alike. F is deduced from the argument, so a member name
// with several overloads would not compile here without a cast.
template <class F>
Reader Text(F f) {
    // f is captured by value because the returned Reader outlives this call and is run later from
    // a table.
    return [f](PrefKeys& keys) {
        // The test is for exactly std::string. The branch is chosen at compile time for each F,
        // and a string result is passed through untouched.
        if constexpr (std::is_same_v<std::invoke_result_t<F, PrefKeys&>, std::string>) {
            return std::invoke(f, keys);
        } else {
            // Default stream formatting decides the expected texts: a float 5 prints as "5", 12.5f
            // as "12.5", and a bool would print as 0 or 1, not as a word.
            std::ostringstream out;
            out << std::invoke(f, keys);
            return out.str();
        }
    };
}

// One row of the defaults table. The name only labels a failure; it plays no part in the lookup.
struct DefaultCase {
    const char* name;
    Reader read;
    std::string expected;
};

// Adds nothing to GameTest; it gives these tests their own suite name. The store, the keys object
// and scene loading used below are inherited.
class PrefKeysTest : public GameTest {};

// Covers both halves of a default: the value a reader gives when its key is absent, and that
// asking for it leaves the store untouched.
TEST_F(PrefKeysTest, FreshStoreReadsEveryDefaultAndCreatesNoKey) {
    // Not every default is zero or "false": the three status values and the order level start at
    // 1, and the player speed at 5. The completion flags are words, not numbers.
    const DefaultCase cases[] = {
        {"IsFirstSession", Text(&PrefKeys::IsFirstSession), "0"},
        {"TutorialIndex", Text(&PrefKeys::TutorialIndex), "0"},
        {"IsTutorialComplete", Text(&PrefKeys::IsTutorialComplete), "false"},
        {"IsPickedFirstItemFromIsle", Text(&PrefKeys::IsPickedFirstItemFromIsle), "false"},
        {"IsPlacedFirstItemOnIsle", Text(&PrefKeys::IsPlacedFirstItemOnIsle), "false"},
        {"IsFirstItemSold", Text(&PrefKeys::IsFirstItemSold), "false"},
        {"IsMoneyBundleStartingPhase", Text(&PrefKeys::IsMoneyBundleStartingPhase), "false"},
        {"IsCustomerStartingPhaseDone", Text(&PrefKeys::IsCustomerStartingPhaseDone), "false"},
        {"IsFirstPurchaseComplete", Text(&PrefKeys::IsFirstPurchaseComplete), "false"},
        {"MusicStatus", Text(&PrefKeys::MusicStatus), "1"},
        {"SoundStatus", Text(&PrefKeys::SoundStatus), "1"},
        {"HapticStatus", Text(&PrefKeys::HapticStatus), "1"},
        {"CleanerPref", Text(&PrefKeys::CleanerPref), "0"},
        {"CurrentScene", Text(&PrefKeys::CurrentScene), ""},
        {"GetCurrentSceneIndex", Text(&PrefKeys::GetCurrentSceneIndex), "0"},
        {"CandyShopComplete", Text(&PrefKeys::CandyShopComplete), "false"},
        {"ChocoShopComplete", Text(&PrefKeys::ChocoShopComplete), "false"},
        {"DonutShopComplete", Text(&PrefKeys::DonutShopComplete), "false"},
        {"IceCreamShopComplete", Text(&PrefKeys::IceCreamShopComplete), "false"},
        {"CakeShopComplete", Text(&PrefKeys::CakeShopComplete), "false"},
        {"GetShopDuration", Text([](PrefKeys& k) { return k.GetShopDuration("ChocoShop"); }), "0"},
        {"GetShopOrderLevel", Text([](PrefKeys& k) { return k.GetShopOrderLevel("ChocoShop"); }), "1"},
        {"GetDeliveryGuyVideoPref", Text([](PrefKeys& k) { return k.GetDeliveryGuyVideoPref("ChocoShop"); }), "0"},
        {"GetSkateboardUseLifetime", Text(&PrefKeys::GetSkateboardUseLifetime), "0"},
        {"GetSkateboardUsedPerShop", Text([](PrefKeys& k) { return k.GetSkateboardUsedPerShop("ChocoShop"); }), "0"},
        {"GetStoredMoney", Text([](PrefKeys& k) { return k.GetStoredMoney("ChocoShop", 2); }), "0"},
        {"GetNumberOfHelpers", Text([](PrefKeys& k) { return k.GetNumberOfHelpers("ChocoShop"); }), "0"},
        {"GetHelperSpeed", Text([](PrefKeys& k) { return k.GetHelperSpeed("ChocoShop"); }), "0"},
        {"GetPlayerSpeed", Text([](PrefKeys& k) { return k.GetPlayerSpeed("ChocoShop"); }), "5"},
    };
    // A named object is needed because Reader takes a non-const reference.
    PrefKeys keys = prefs();
    for (const DefaultCase& c : cases) EXPECT_EQ(c.read(keys), c.expected) << c.name;
    // Checked once after all the reads, so a failure tells that some reader stored its default,
    // but not which one.
    EXPECT_TRUE(store().List().empty()) << "a read wrote a key";
}

// One row of the key table: a writer, the reader that must agree with it, and the raw entry
// expected between them.
struct KeyCase {
    const char* name;
    std::function<void(PrefKeys&)> write;
    Reader readBack;
    // The full key text, which can differ from the method name: "IsCustomerStartingPhase" lacks
    // the "Done", "noOfHelpers" starts in lower case, and the player speed puts the shop first, as
    // in "ChocoShopSpeed".
    std::string key;
    std::string stored;  // as the store lists it, and as the reader returns it
};

// Checks the raw entry as well as the read-back. A reader and writer sharing the same wrong key
// would still agree with each other, and only the comparison with the store would show it.
TEST_F(PrefKeysTest, EveryWriterUsesItsExactKey) {
    // Each written value differs from that key's default (0 for the statuses that start at 1, 6.5
    // for the speed that starts at 5), so a reader that missed the key could not pass by returning
    // its default. The StoredMoney rows fix how the id is joined: plain decimal digits with no
    // separator, a minus sign kept, and an empty shop name adding nothing.
    const KeyCase cases[] = {
        {"IsFirstSession", [](PrefKeys& k) { k.SetIsFirstSession(1); }, Text(&PrefKeys::IsFirstSession), "IsFirstSession", "1"},
        {"TutorialIndex", [](PrefKeys& k) { k.SetTutorialIndex(3); }, Text(&PrefKeys::TutorialIndex), "TutorialIndex", "3"},
        {"IsTutorialComplete", [](PrefKeys& k) { k.SetIsTutorialComplete("true"); }, Text(&PrefKeys::IsTutorialComplete), "IsTutorialComplete", "true"},
        {"IsPickedFirstItemFromIsle", [](PrefKeys& k) { k.SetIsPickedFirstItemFromIsle("true"); }, Text(&PrefKeys::IsPickedFirstItemFromIsle), "IsPickedFirstItemFromIsle", "true"},
        {"IsPlacedFirstItemOnIsle", [](PrefKeys& k) { k.SetIsPlacedFirstItemOnIsle("true"); }, Text(&PrefKeys::IsPlacedFirstItemOnIsle), "isPlacedFirstItemOnIsle", "true"},
        {"IsFirstItemSold", [](PrefKeys& k) { k.SetIsFirstItemSold("true"); }, Text(&PrefKeys::IsFirstItemSold), "IsFirstItemSold", "true"},
        {"IsMoneyBundleStartingPhase", [](PrefKeys& k) { k.SetIsMoneyBundleStartingPhase("true"); }, Text(&PrefKeys::IsMoneyBundleStartingPhase), "IsMoneyBundleStartingPhase", "true"},
        {"IsCustomerStartingPhaseDone", [](PrefKeys& k) { k.SetIsCustomerStartingPhaseDone("true"); }, Text(&PrefKeys::IsCustomerStartingPhaseDone), "IsCustomerStartingPhase", "true"},
        {"IsFirstPurchaseComplete", [](PrefKeys& k) { k.SetIsFirstPurchaseComplete("true"); }, Text(&PrefKeys::IsFirstPurchaseComplete), "IsFirstPurchaseComplete", "true"},
        {"MusicStatus", [](PrefKeys& k) { k.SetMusicStatus(0); }, Text(&PrefKeys::MusicStatus), "MusicStatus", "0"},
        {"SoundStatus", [](PrefKeys& k) { k.SetSoundStatus(0); }, Text(&PrefKeys::SoundStatus), "SoundStatus", "0"},
        {"HapticStatus", [](PrefKeys& k) { k.SetHapticStatus(0); }, Text(&PrefKeys::HapticStatus), "HapticStatus", "0"},
        {"CleanerPref", [](PrefKeys& k) { k.SetCleanerPref(2); }, Text(&PrefKeys::CleanerPref), "CleanerPref", "2"},
        {"CurrentScene", [](PrefKeys& k) { k.SetCurrentScene("DonutShop"); }, Text(&PrefKeys::CurrentScene), "CurrentScene", "DonutShop"},
        {"CandyShopComplete", [](PrefKeys& k) { k.SetCandyShopComplete("true"); }, Text(&PrefKeys::CandyShopComplete), "CandyShopComplete", "true"},
        {"ChocoShopComplete", [](PrefKeys& k) { k.SetChocoShopComplete("true"); }, Text(&PrefKeys::ChocoShopComplete), "ChocoShopComplete", "true"},
        {"DonutShopComplete", [](PrefKeys& k) { k.SetDonutShopComplete("true"); }, Text(&PrefKeys::DonutShopComplete), "DonutShopComplete", "true"},
        {"IceCreamShopComplete", [](PrefKeys& k) { k.SetIceCreamShopComplete("true"); }, Text(&PrefKeys::IceCreamShopComplete), "IceCreamShopComplete", "true"},
        {"CakeShopComplete", [](PrefKeys& k) { k.SetCakeShopComplete("true"); }, Text(&PrefKeys::CakeShopComplete), "CakeShopComplete", "true"},
        {"ShopDuration", [](PrefKeys& k) { k.SetShopDuration("ChocoShop", 12.5f); }, Text([](PrefKeys& k) { return k.GetShopDuration("ChocoShop"); }), "ShopDurationChocoShop", "12.5"},
        {"OrderLevel", [](PrefKeys& k) { k.SetShopOrderLevel("ChocoShop", 3); }, Text([](PrefKeys& k) { return k.GetShopOrderLevel("ChocoShop"); }), "OrderLevelChocoShop", "3"},
        {"DeliveryGuy", [](PrefKeys& k) { k.SetDeliveryGuyVideoPref("ChocoShop", 2); }, Text([](PrefKeys& k) { return k.GetDeliveryGuyVideoPref("ChocoShop"); }), "DeliveryGuyChocoShop", "2"},
        {"SkateboardUseLifetime", [](PrefKeys& k) { k.SetSkateboardUseLifetime(4); }, Text(&PrefKeys::GetSkateboardUseLifetime), "SkateboardUseLifetime", "4"},
        {"SkateboardUsedPerShop", [](PrefKeys& k) { k.SetSkateboardUsedPerShop("ChocoShop", 5); }, Text([](PrefKeys& k) { return k.GetSkateboardUsedPerShop("ChocoShop"); }), "SkateboardUsedPerShopChocoShop", "5"},
        {"StoredMoney", [](PrefKeys& k) { k.SetStoredMoney("ChocoShop", 2, 7); }, Text([](PrefKeys& k) { return k.GetStoredMoney("ChocoShop", 2); }), "ShopNameChocoShop2", "7"},
        {"StoredMoney negative id", [](PrefKeys& k) { k.SetStoredMoney("ChocoShop", -12, 8); }, Text([](PrefKeys& k) { return k.GetStoredMoney("ChocoShop", -12); }), "ShopNameChocoShop-12", "8"},
        {"StoredMoney big id", [](PrefKeys& k) { k.SetStoredMoney("", 1234567, 1); }, Text([](PrefKeys& k) { return k.GetStoredMoney("", 1234567); }), "ShopName1234567", "1"},
        {"NumberOfHelpers", [](PrefKeys& k) { k.SetNumberOfHelpers("ChocoShop", 2); }, Text([](PrefKeys& k) { return k.GetNumberOfHelpers("ChocoShop"); }), "noOfHelpersChocoShop", "2"},
        {"HelperSpeed", [](PrefKeys& k) { k.SetHelperSpeed("ChocoShop", 6); }, Text([](PrefKeys& k) { return k.GetHelperSpeed("ChocoShop"); }), "HelperSpeedChocoShop", "6"},
        {"PlayerSpeed", [](PrefKeys& k) { k.SetPlayerSpeed("ChocoShop", 6.5f); }, Text([](PrefKeys& k) { return k.GetPlayerSpeed("ChocoShop"); }), "ChocoShopSpeed", "6.5"},
    };
    PrefKeys keys = prefs();
    for (const KeyCase& c : cases) {
        // Empties the store before each row, so the single entry listed afterwards can only come
        // from this row's writer.
        store().DeleteAll();
        c.write(keys);
        const auto entries = store().List();
        // An assertion rather than an expectation, because entries[0] below must exist. It also
        // catches a writer that sets a second key. A failure here ends the test, so later rows do
        // not run.
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].key, c.key) << c.name;
        EXPECT_EQ(entries[0].value, c.stored) << c.name;
        EXPECT_EQ(c.readBack(keys), c.stored) << c.name;
    }
}

// Key lookup is case-sensitive, and this key starts with a small "i", unlike its neighbours.
// Changing the spelling would make a value saved under the present key read as "false".
TEST_F(PrefKeysTest, LowerCasePlacedFlagIsTheOnlySpellingRead) {
    // Written straight to the store, since the setter would use the lower-case key.
    store().SetString("IsPlacedFirstItemOnIsle", "true");  // the sibling spelling
    EXPECT_EQ(prefs().IsPlacedFirstItemOnIsle(), "false");
    store().SetString("isPlacedFirstItemOnIsle", "true");
    EXPECT_EQ(prefs().IsPlacedFirstItemOnIsle(), "true");
}

// Flags are kept as the text given, with no change of case. "True" therefore equals neither word,
// and a caller testing for "true" and one testing for "false" would both get no match.
TEST_F(PrefKeysTest, FlagsCompareCaseSensitively) {
    prefs().SetIsTutorialComplete("True");
    EXPECT_NE(prefs().IsTutorialComplete(), "true");
    EXPECT_NE(prefs().IsTutorialComplete(), "false");
}

// Scene names match whole and by exact case: "CandyShop-Gameplay" gives 1 but "CandyShop" gives 0,
// and "IcecreamShop" gives 4 but "IceCreamShop" gives 0. Because "CakeShop", unknown names and the
// empty name share 0, that index alone does not identify a scene.
TEST_F(PrefKeysTest, CurrentSceneIndexTable) {
    const std::pair<const char*, int> cases[] = {
        {"CandyShop-Gameplay", 1}, {"ChocoShop", 2}, {"DonutShop", 3}, {"IcecreamShop", 4},
        {"CakeShop", 0},           {"LibraryGameplay", 0}, {"", 0},   {"chocoshop", 0},
        {"IceCreamShop", 0},       {"CandyShop", 0},
    };
    for (const auto& [scene, index] : cases) {
        // The index is derived from the stored scene name, so each row overwrites the same key and
        // needs no clearing.
        prefs().SetCurrentScene(scene);
        // The quotes keep the empty scene name visible in a failure message.
        EXPECT_EQ(prefs().GetCurrentSceneIndex(), index) << '"' << scene << '"';
    }
}

// The key must be built afresh from the arguments of each call. Were the first one kept, both
// writes would land on "ShopNameChocoShop2" and all three reads would give 9, so the first and
// last checks would fail.
TEST_F(PrefKeysTest, ComposedKeysFollowEveryCallNotTheFirst) {
    prefs().SetStoredMoney("ChocoShop", 2, 4);
    prefs().SetStoredMoney("DonutShop", 2, 9);
    EXPECT_EQ(prefs().GetStoredMoney("ChocoShop", 2), 4);
    EXPECT_EQ(prefs().GetStoredMoney("DonutShop", 2), 9);
    // Same shop, other id: nothing was stored under it, so the default 0 comes back.
    EXPECT_EQ(prefs().GetStoredMoney("ChocoShop", 3), 0);
}

// Ties the per-shop speed key to the scene that is loaded. The name comes from the scene itself,
// not from its file name, and becomes the front part of the key.
TEST_F(PrefKeysTest, PlayerKeysUseTheLoadedSceneName) {
    // Stops the test if loading reports anything, as the checks below depend on the active scene.
    ASSERT_EQ(Load("named_choco.json"), "");
    EXPECT_EQ(prefs().ActiveSceneName(), "ChocoShop");
    prefs().SetPlayerSpeed(prefs().ActiveSceneName(), 7);
    // Asks the store directly, so the composed key text is tested without going through the
    // matching reader.
    EXPECT_TRUE(store().HasKey("ChocoShopSpeed"));
}

}  // namespace
}  // namespace sf
