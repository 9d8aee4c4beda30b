/*
 * Puts the state layer's component types into the type registry and gives a world a start-up hook
 * that creates its Dispatcher.
 */
#include "state/RegisterStateTypes.h"

#include "platform/engine/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/StartupHooks.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/DebugCashKey.h"
#include "state/Dispatcher.h"
#include "state/LoadSavedMoney.h"
#include "state/MoneyStackManager.h"

namespace sf {

void RegisterStateTypes() {
    TypeRegistry::Add<CoinsManager>();
    TypeRegistry::Add<DebugCashKey>();
    TypeRegistry::Add<MoneyStackManager>();
    TypeRegistry::Add<LoadSavedMoney>();
    TypeRegistry::Add<AudioManager>();
    TypeRegistry::Add<Dispatcher>();
}

void RegisterStateStartup(World& world) {
    // The hook uses the world it is handed when it runs and captures nothing, so no reference is
    // kept.
    world.startupHooks().Register([](World& w) { Dispatcher::CreateInstance(w); });
}

}  // namespace sf
