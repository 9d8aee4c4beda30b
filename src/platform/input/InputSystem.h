#pragma once
// Plugs input latching into the frame loop: BeginFrame turns the events
// fed since the last frame into this frame's input state (Input.h).
// Add it before any system that reads input (UiSystem).
#include "platform/engine/EngineSystem.h"

namespace sf {

class InputSystem : public EngineSystem {
public:
    static InputSystem& Instance();
    void BeginFrame(Scene& scene) override;
};

}  // namespace sf
