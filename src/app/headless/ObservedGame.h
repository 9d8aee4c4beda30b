#pragma once
// What the headless runner watches of the game from the outside, through
// stable observation points only (store writes, tags, described fields),
// so statistics keep working while the game code changes underneath.
#include <string_view>

#include "player/Player.h"
#include "state/PrefKeys.h"

namespace sf::app::observed {

// Store keys.
inline constexpr std::string_view kWalletKey = "MoneyAmount";
// A buy point key + this suffix is written once the buy point unlocks.
inline constexpr std::string_view kUnlockedSuffix = "Unlocked";
// "ShopName" + shop + stack id holds the number of cash notes on a stack.
inline constexpr std::string_view kNoteCountPrefix = PrefKeys::shopName;

// Each purchase of a perk (a helper, a capacity or speed step, the
// player's or the helpers') writes its price key once: the next price.
inline constexpr std::string_view kPerkPriceSuffixes[] = {"HelperBuyVal", "CapacityBuyVal",
                                                          "SpeedBuyVal", "PlayerCapacityBuyAmount",
                                                          "PlayerSpeedBuyAmount"};

// "DeliveryGuy" + shop holds the drive-thru staff videos watched there; the
// drive-thru helper is hired at kDriveThruVideosToHire.
inline constexpr std::string_view kDriveThruVideosPrefix = "DeliveryGuy";
inline constexpr int kDriveThruVideosToHire = 4;

// The shops in their order along the road, each with the flag that turns
// "true" once it is complete.
struct ObservedShop {
    std::string_view scene;
    std::string_view completeKey;
};
inline constexpr ObservedShop kShops[] = {
    {"CandyShop-Gameplay", "CandyShopComplete"},
    {"ChocoShop", "ChocoShopComplete"},
    {"DonutShop", "DonutShopComplete"},
    {"IcecreamShop", "IceCreamShopComplete"},
    {"CakeShop", "CakeShopComplete"},
};
inline constexpr std::string_view kCompleteValue = "true";
// The shop the player is in (or was in last, on the road).
inline constexpr std::string_view kCurrentSceneKey = "CurrentScene";

// Scene objects.
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kCustomerTag = "Customer";

// Described component types and fields (TypeRegistry names).
inline constexpr std::string_view kBuyPointTypes[] = {"BuyPoint", "BuyParkingSlot"};
inline constexpr std::string_view kBuyPointPrefName = "prefName";
inline constexpr std::string_view kBuyPointSerial = "srNo";
inline constexpr std::string_view kBuyPointPrice = "purchaseAmount";
inline constexpr std::string_view kCustomerType = "Customer";
// True until the customer has taken its one product.
inline constexpr std::string_view kCustomerCanCollect = "canCollect";

// The drive-thru: cars are objects tagged kCarTag whose kCarType turns
// kCarPaid true when they pay; the manager's kDriveThruStackField names
// the drive-thru cash stack, whose note count key is kNoteCountPrefix +
// its kStackShopField + its kStackIdField.
inline constexpr std::string_view kCarTag = "DeliveryTruck";
inline constexpr std::string_view kCarType = "AICar";
inline constexpr std::string_view kCarPaid = "giveMoney";
inline constexpr std::string_view kDriveThruManagerType = "ParkingManager";
inline constexpr std::string_view kDriveThruStackField = "moneyStackManager";
inline constexpr std::string_view kStackType = "MoneyStackManager";
inline constexpr std::string_view kStackShopField = "shopName";
inline constexpr std::string_view kStackIdField = "stackID";
// The player's notes per payment into the wallet (kCashPerPayment each).
inline constexpr std::string_view kPlayerType = "Player";
inline constexpr std::string_view kNotesPerPayment = "numberOfBundlesToCount";
inline constexpr int kCashPerPayment = Player::kCashPerBundle;

}  // namespace sf::app::observed
