/*
 * Adds the flow components to the type registry, then hands over to the pickup and tutorial
 * registration.
 */
#include "flow/RegisterFlowTypes.h"

#include "flow/GDPRScript.h"
#include "flow/GameManager.h"
#include "flow/IntroHandler.h"
#include "flow/ServicesInitializer.h"
#include "flow/SettingsHandler.h"
#include "flow/SettingsKey.h"
#include "flow/SplashController.h"
#include "flow/TapToPlay.h"
#include "flow/pickups/RegisterPickupTypes.h"
#include "flow/tutorial/RegisterTutorialTypes.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

// Must run before a scene file naming one of these types is read. SettingsButton has no line here
// because it is a plain struct held inside SettingsHandler, not a component.
void RegisterFlowTypes() {
    TypeRegistry::Add<SplashController>();
    TypeRegistry::Add<IntroHandler>();
    TypeRegistry::Add<TapToPlay>();
    TypeRegistry::Add<ServicesInitializer>();
    TypeRegistry::Add<GDPRScript>();
    TypeRegistry::Add<GameManager>();
    TypeRegistry::Add<SettingsHandler>();
    TypeRegistry::Add<SettingsKey>();
    RegisterPickupTypes();
    RegisterTutorialTypes();
}

}  // namespace sf
