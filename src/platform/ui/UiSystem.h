#pragma once
// Turns the pointer into button clicks, once per frame in BeginFrame (add
// it after InputSystem): a press that went down over a button and went up
// over the same button clicks it, before this frame's Update. Dragging off
// the button and releasing elsewhere cancels the click.
//
// It also says whether the pointer is over UI this frame (a raycast target
// is under it, see UiHit), so world input such as the floating stick can
// ignore touches meant for buttons and panels. State is process-wide;
// tests call UiSystem::Reset() in SetUp.
#include "platform/engine/EngineSystem.h"

namespace sf {

class Button;

class UiSystem : public EngineSystem {
public:
    static UiSystem& Instance();

    void BeginFrame(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    // A UI raycast target is under this frame's pointer position. Looked up
    // in BeginFrame on press and release frames, otherwise on the first ask
    // in the frame (so against the UI as it stands then).
    static bool PointerOverUi();
    // The current (or last) press went down over UI.
    static bool PressBeganOverUi();
    // The button held down by the pointer right now, or null.
    static Button* PressedButton();
    static void Reset();
};

}  // namespace sf
