/*
 * Fills the struct by position, so this order must match the order of its members.
 */
#include "ads/TestAdsIds.h"

#include "ads/AdServices.h"

namespace sf {

TestAdsIds TestAdsIds::Of(const World& world) {
    const TestAdUnitIds ids = AdSettingsOf(world).testAdUnits;
    return {ids.banner, ids.bigBanner, ids.interstitial, ids.rewarded, ids.rewardedInterstitial, ids.appOpen};
}

}  // namespace sf
