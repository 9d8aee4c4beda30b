#include "util/RegisterUtilTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "util/AutoClose.h"

namespace sf {

void RegisterUtilTypes() { TypeRegistry::Add<AutoClose>(); }

}  // namespace sf
