#include "progression/BuyPointKeys.h"

#include "platform/store/PrefStore.h"

namespace sf {
namespace {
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

int BuyPointKeys::LoadPurchaseAmount(std::string_view prefName, int srNo, int price) {
    return PrefStore::Current().GetInt(PurchaseAmount(prefName, srNo), price);
}

void BuyPointKeys::SavePurchaseAmount(std::string_view prefName, int srNo, int remaining) {
    PrefStore::Current().SetInt(PurchaseAmount(prefName, srNo), remaining);
}

bool BuyPointKeys::IsUnlocked(std::string_view prefName, int srNo) {
    return PrefStore::Current().HasKey(Unlocked(prefName, srNo));
}

void BuyPointKeys::SaveUnlocked(std::string_view prefName, int srNo) {
    PrefStore::Current().SetString(Unlocked(prefName, srNo), "True");
}

}  // namespace sf
