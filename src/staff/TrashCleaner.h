#pragma once
// The cleaner that walks to waiting trash and takes it to a bin.

#include <vector>

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace sf {

class SceneObject;
using Transform = SceneObject;

class TrashCleaner : public Component {
public:
    // Trash waiting to be cleaned, oldest first. Lives for the whole run
    // (scene loads do not clear it); destroyed trash reads as null.
    static inline std::vector<Ref<Transform>> l_trash;
    // A piece of trash appeared (raised by Trash when enabled).
    static inline EventSlot<void(Transform*)> a_AddTrashToList;
    static inline EventSlot<void()> a_EnableCleaner;
};

}  // namespace sf
