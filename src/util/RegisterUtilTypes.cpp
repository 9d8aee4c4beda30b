#include "util/RegisterUtilTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "util/AutoClose.h"
#include "util/Bob.h"

namespace sf {

void RegisterUtilTypes() {
    TypeRegistry::Add<AutoClose>();
    TypeRegistry::Add<Bob>();
}

}  // namespace sf
