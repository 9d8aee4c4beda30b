#include "state/RegisterStateTypes.h"

#include "platform/scene/TypeRegistry.h"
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

}  // namespace sf
