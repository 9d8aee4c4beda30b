/*
 * One shared instance hands every BeginFrame call on to the static Input; the scene goes unused.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace sf {

InputSystem& InputSystem::Instance() {
    static InputSystem instance;
    return instance;
}

void InputSystem::BeginFrame(Scene&) { Input::BeginFrame(); }

}  // namespace sf
