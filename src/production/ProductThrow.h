#pragma once
// The show of a machine being refilled: a look-alike of the machine's first
// product, created at `from` with no rotation, that nothing can pick up or
// touch (tag "Untagged", no Item, no box collider), jumps into the machine
// (power 4, one jump, 0.4 to 0.9 s drawn from the world's random source)
// and is destroyed when it lands. Shared by the feeder and the storage crew.
#include "platform/math/Vec3.h"

namespace sf {

class Component;
class ItemSpawnerManager;
class SceneObject;

// The copy in flight, or null when the machine has no templates.
SceneObject* ThrowProductInto(Component& thrower, ItemSpawnerManager& machine, Vec3 from);

}  // namespace sf
