#include "progression/RegisterProgressionTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/CheckUnlockStatus.h"

namespace sf {

void RegisterProgressionTypes() {
    TypeRegistry::Add<BuyPoint>();
    TypeRegistry::Add<BuyPointComplete>();
    TypeRegistry::Add<CheckUnlockStatus>();
}

}  // namespace sf
