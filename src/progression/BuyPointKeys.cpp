/*
 * Builds both key names through one helper and does the loading and saving through them, so
 * readers and writers of a buy point agree on the names.
 */
#include "progression/BuyPointKeys.h"

#include "platform/store/PrefStore.h"

namespace sf {
namespace {
// The joined text must stay distinct between buy points: "Desk" 12 and "Desk1" 2 give the same
// key.
std::string Key(std::string_view prefName, int srNo, std::string_view suffix) {
    std::string key(prefName);
    key += std::to_string(srNo);
    key += suffix;
    return key;
}
}  // namespace

std::string BuyPointKeys::PurchaseAmount(std::string_view prefName, int srNo) {
    return Key(prefName, srNo, "PurchaseAmount");
}

std::string BuyPointKeys::Unlocked(std::string_view prefName, int srNo) { return Key(prefName, srNo, "Unlocked"); }

int BuyPointKeys::LoadPurchaseAmount(PrefStore& store, std::string_view prefName, int srNo, int price) {
    // The price stands in for a missing key only; a saved 0 comes back as 0, not as the full
    // price.
    return store.GetInt(PurchaseAmount(prefName, srNo), price);
}

void BuyPointKeys::SavePurchaseAmount(PrefStore& store, std::string_view prefName, int srNo, int remaining) {
    store.SetInt(PurchaseAmount(prefName, srNo), remaining);
}

bool BuyPointKeys::IsUnlocked(PrefStore& store, std::string_view prefName, int srNo) {
    // Presence alone counts and the stored text is not read, so saving "False" under this key
    // would still mean unlocked.
    return store.HasKey(Unlocked(prefName, srNo));
}

void BuyPointKeys::SaveUnlocked(PrefStore& store, std::string_view prefName, int srNo) {
    store.SetString(Unlocked(prefName, srNo), "True");
}

}  // namespace sf
