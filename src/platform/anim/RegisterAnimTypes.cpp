/*
 * Registers Animator, so that the type registry knows the animation component.
 */
#include "platform/anim/RegisterAnimTypes.h"

#include "platform/anim/Animator.h"

namespace sf {

void RegisterAnimTypes() { TypeRegistry::Add<Animator>(); }

}  // namespace sf
