#pragma once
// The saved keys of a buy point: its prefName, the decimal text of its srNo
// and a suffix, joined without separators ("Desk" 1 → "Desk1Unlocked").
//   <key>PurchaseAmount  int, the amount still to pay
//   <key>Unlocked        presence flag, written as "True" (capital T)
// Parking-slot buy points and the next-shop gate use the same keys.
#include <string>
#include <string_view>

namespace sf {

class PrefStore;

class BuyPointKeys {
public:
    BuyPointKeys() = delete;

    static std::string PurchaseAmount(std::string_view prefName, int srNo);
    static std::string Unlocked(std::string_view prefName, int srNo);

    // The remaining amount, or `price` when nothing was paid yet.
    static int LoadPurchaseAmount(PrefStore& store, std::string_view prefName, int srNo, int price);
    static void SavePurchaseAmount(PrefStore& store, std::string_view prefName, int srNo, int remaining);
    static bool IsUnlocked(PrefStore& store, std::string_view prefName, int srNo);
    static void SaveUnlocked(PrefStore& store, std::string_view prefName, int srNo);
};

}  // namespace sf
