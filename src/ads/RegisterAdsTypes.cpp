/*
 * Hands the advertising components to the type registry; a further component that scene files
 * should name needs its own Add line here.
 */
#include "ads/RegisterAdsTypes.h"

#include "ads/AdMediationManager.h"
#include "ads/AppOpenAdController.h"
#include "ads/CheckInternetConnection.h"
#include "ads/InterstitialCaller.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void RegisterAdsTypes() {
    TypeRegistry::Add<AdMediationManager>();
    TypeRegistry::Add<CheckInternetConnection>();
    TypeRegistry::Add<InterstitialCaller>();
    TypeRegistry::Add<AppOpenAdController>();
}

}  // namespace sf
