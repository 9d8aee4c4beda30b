/*
 * Makes the tutorial's component classes known to the type registry, all in one call. A further
 * component of this folder needs both its include and its own Add line here to be registered with
 * them.
 */
#include "flow/tutorial/RegisterTutorialTypes.h"

#include "flow/tutorial/CandyShopSequenceManager.h"
#include "flow/tutorial/DisableInstruction.h"
#include "flow/tutorial/DrawAndStopInputs.h"
#include "flow/tutorial/NavmeshPathDraw.h"
#include "flow/tutorial/PointerTween.h"
#include "flow/tutorial/TutorialTrigger.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void RegisterTutorialTypes() {
    TypeRegistry::Add<NavmeshPathDraw>();
    TypeRegistry::Add<DrawAndStopInputs>();
    TypeRegistry::Add<PointerTween>();
    TypeRegistry::Add<TutorialTrigger>();
    TypeRegistry::Add<DisableInstruction>();
    TypeRegistry::Add<CandyShopSequenceManager>();
}

}  // namespace sf
