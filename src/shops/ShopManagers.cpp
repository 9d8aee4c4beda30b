/*
 * Gives each later shop its constants and registers it. A constructor hands its ShopValues to
 * LaterShopManager, which does the work, and Describe passes the type name and panel field to
 * DescribeShared.
 */
#include "shops/ShopManagers.h"

#include "state/CoinsManager.h"

namespace sf {
namespace {

// The order is flag getter, flag setter, reward, event reporting. Getter and setter must belong to
// the same shop: the base checks the one and writes the other to complete a shop once. The base
// keeps a reference to these values, so they must outlive the managers, as namespace-scope
// constants do.
constexpr ShopValues kChoco{&PrefKeys::ChocoShopComplete, &PrefKeys::SetChocoShopComplete, 850,
                            true};
constexpr ShopValues kDonut{&PrefKeys::DonutShopComplete, &PrefKeys::SetDonutShopComplete, 950,
                            true};
constexpr ShopValues kIcecream{&PrefKeys::IceCreamShopComplete, &PrefKeys::SetIceCreamShopComplete,
                               1000, true};
constexpr ShopValues kCake{&PrefKeys::CakeShopComplete, &PrefKeys::SetCakeShopComplete, 1000,
                           false};

}  // namespace

ChocoShopManager::ChocoShopManager() : LaterShopManager(kChoco) {}
DonutShopManager::DonutShopManager() : LaterShopManager(kDonut) {}
IcecreamShopManager::IcecreamShopManager() : LaterShopManager(kIcecream) {}
CakeShopManager::CakeShopManager() : LaterShopManager(kCake) {}

void ChocoShopManager::Describe(TypeBuilder<ChocoShopManager>& t) {
    DescribeShared(t, "ChocoShopManager", "panel_chocoShopUnlocked",
                   &ChocoShopManager::panel_chocoShopUnlocked);
}

void DonutShopManager::Describe(TypeBuilder<DonutShopManager>& t) {
    DescribeShared(t, "DonutShopManager", "panel_chocoShopUnlocked",
                   &DonutShopManager::panel_chocoShopUnlocked);
}

void IcecreamShopManager::Describe(TypeBuilder<IcecreamShopManager>& t) {
    DescribeShared(t, "IcecreamShopManager", "panel_iceCreamShopUnlocked",
                   &IcecreamShopManager::panel_iceCreamShopUnlocked);
}

void CakeShopManager::Describe(TypeBuilder<CakeShopManager>& t) {
    DescribeShared(t, "CakeShopManager", "panel_cakeShopUnlocked",
                   &CakeShopManager::panel_cakeShopUnlocked);
}

}  // namespace sf
