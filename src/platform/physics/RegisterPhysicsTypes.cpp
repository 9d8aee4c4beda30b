/*
 * Adds the two collider components and the character mover to TypeRegistry; a further physics
 * component would need its own line here.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void RegisterPhysicsTypes() {
    TypeRegistry::Add<BoxCollider>();
    TypeRegistry::Add<SphereCollider>();
    TypeRegistry::Add<CharacterMover>();
}

}  // namespace sf
