/*
 * Adds nine components to the type registry in one call, which has to come before loading any
 * scene file that names them.
 */
#include "util/RegisterUtilTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "util/AnimatorPose.h"
#include "util/AutoClose.h"
#include "util/Bob.h"
#include "util/HideGameobject.h"
#include "util/LookAtCam.h"
#include "util/LookAtCustomTarget.h"
#include "util/Scroll.h"
#include "util/TriggerNotice.h"
#include "util/moveObstacle.h"

namespace sf {

// A new component needs both its header above and its own Add line here.
void RegisterUtilTypes() {
    TypeRegistry::Add<AnimatorPose>();
    TypeRegistry::Add<AutoClose>();
    TypeRegistry::Add<Bob>();
    TypeRegistry::Add<HideGameobject>();
    TypeRegistry::Add<LookAtCam>();
    TypeRegistry::Add<LookAtCustomTarget>();
    TypeRegistry::Add<moveObstacle>();
    TypeRegistry::Add<Scroll>();
    TypeRegistry::Add<TriggerNotice>();
}

}  // namespace sf
