/*
 * Answers what type a saved key has by matching it against a fixed table of names. GameTypeOfKey
 * walks the table once for each kind of match and asks Fits about each row of that kind, so a
 * whole name beats a beginning, and a beginning beats an ending. A key made only of digits is
 * tried last, and whatever is left has no type. Nothing here reads or writes the store.
 */
#include "shell/SavedKeyTypes.h"

#include <array>

namespace sf {
namespace {

enum class Match { Exact, Prefix, Suffix };

// One row of the table. The text is a view onto a string literal, so it stays valid for the whole
// run.
struct KeyShape {
    Match match;
    std::string_view text;
    SavedType type;
};

constexpr SavedType kInt = SavedType::Int;
constexpr SavedType kFloat = SavedType::Float;
constexpr SavedType kText = SavedType::String;

// Exact keys first, then prefixes, then suffixes: "HelperSpeed<scene>" is an
// int although "<scene>Speed" is the player's float speed.
constexpr std::array kShapes{
    KeyShape{Match::Exact, "IsFirstSession", kInt},
    KeyShape{Match::Exact, "TutorialIndex", kInt},
    KeyShape{Match::Exact, "IsTutorialComplete", kText},
    KeyShape{Match::Exact, "IsPickedFirstItemFromIsle", kText},
    KeyShape{Match::Exact, "isPlacedFirstItemOnIsle", kText},
    KeyShape{Match::Exact, "IsFirstItemSold", kText},
    KeyShape{Match::Exact, "IsMoneyBundleStartingPhase", kText},
    KeyShape{Match::Exact, "IsCustomerStartingPhase", kText},
    KeyShape{Match::Exact, "IsFirstPurchaseComplete", kText},
    KeyShape{Match::Exact, "MusicStatus", kInt},
    KeyShape{Match::Exact, "SoundStatus", kInt},
    KeyShape{Match::Exact, "HapticStatus", kInt},
    KeyShape{Match::Exact, "CleanerPref", kInt},
    KeyShape{Match::Exact, "CurrentScene", kText},
    KeyShape{Match::Exact, "CandyShopComplete", kText},
    KeyShape{Match::Exact, "ChocoShopComplete", kText},
    KeyShape{Match::Exact, "DonutShopComplete", kText},
    KeyShape{Match::Exact, "IceCreamShopComplete", kText},
    KeyShape{Match::Exact, "CakeShopComplete", kText},
    KeyShape{Match::Exact, "SkateboardUseLifetime", kInt},
    KeyShape{Match::Exact, "MoneyAmount", kInt},
    KeyShape{Match::Exact, "Sound", kText},
    KeyShape{Match::Exact, "Selected", kInt},
    KeyShape{Match::Exact, "Skin", kInt},
    KeyShape{Match::Prefix, "ShopDuration", kFloat},
    KeyShape{Match::Prefix, "OrderLevel", kInt},
    KeyShape{Match::Prefix, "DeliveryGuy", kInt},
    KeyShape{Match::Prefix, "SkateboardUsedPerShop", kInt},
    KeyShape{Match::Prefix, "ShopName", kInt},
    KeyShape{Match::Prefix, "noOfHelpers", kInt},
    KeyShape{Match::Prefix, "HelperSpeed", kInt},
    // The helper station's (station key + suffix) and its helpers' (station
    // number + suffix), then the player's upgrades (scene name + suffix).
    KeyShape{Match::Suffix, "HelperBuyVal", kInt},
    KeyShape{Match::Suffix, "CapacityBuyVal", kInt},
    KeyShape{Match::Suffix, "SpeedBuyVal", kInt},
    KeyShape{Match::Suffix, "Helper", kText},
    KeyShape{Match::Suffix, "CapacityFull", kText},
    KeyShape{Match::Suffix, "SpeedFull", kText},
    KeyShape{Match::Suffix, "CapacityVal", kInt},
    KeyShape{Match::Suffix, "SpeedVal", kFloat},
    KeyShape{Match::Suffix, "PlayerCapacity", kInt},
    KeyShape{Match::Suffix, "PlayerCapacityBuyAmount", kInt},
    KeyShape{Match::Suffix, "PlayerSpeedBuyAmount", kInt},
    KeyShape{Match::Suffix, "PurchaseAmount", kInt},
    KeyShape{Match::Suffix, "Unlocked", kText},
    KeyShape{Match::Suffix, "Speed", kFloat},
};

// A prefix or suffix needs at least one more character in the key than its fixed part. Bare
// "Helper" therefore fits no row, while "1Helper" fits the "Helper" suffix and is text.
bool Fits(const KeyShape& s, std::string_view key) {
    switch (s.match) {
        case Match::Exact: return key == s.text;
        case Match::Prefix: return key.size() > s.text.size() && key.substr(0, s.text.size()) == s.text;
        case Match::Suffix:
            // The size test must come first: for a key shorter than the suffix the subtraction
            // would wrap around and substr would throw.
            return key.size() > s.text.size() && key.substr(key.size() - s.text.size()) == s.text;
    }
    return false;
}

}  // namespace

std::optional<SavedType> GameTypeOfKey(std::string_view key) {
    // The passes, not the position in the table, settle overlaps between kinds. "HelperSpeed2"
    // stops at the prefix pass as an int, "2Speed" reaches the suffix pass and is a float.
    for (Match m : {Match::Exact, Match::Prefix, Match::Suffix})
        for (const KeyShape& s : kShapes)
            if (s.match == m && Fits(s, key)) return s.type;
    // A skin's number: "Purchased" once bought.
    if (!key.empty() && key.find_first_not_of("0123456789") == std::string_view::npos) return kText;
    // An empty key ends here too, as does "-1", because the minus sign is not a digit.
    return std::nullopt;
}

}  // namespace sf
