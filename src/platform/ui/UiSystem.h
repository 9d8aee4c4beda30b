#pragma once
// Turns the pointer into button clicks, once per frame in BeginFrame
// (install it after Input): a press that went down over a button and went
// up over the same button clicks it, before this frame's Update. Dragging
// off the button and releasing elsewhere cancels the click. A button with
// a HoldButton also hears the press go down and come up (anywhere).
//
// It also says whether the pointer is over UI this frame (a raycast target
// is under it, see UiHit), so world input such as the floating stick can
// ignore touches meant for buttons and panels. One per world (`world.ui()`).
#include <cstdint>

#include "platform/engine/EngineSystem.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Handle.h"

namespace sf {

class Button;
class HoldButton;
class SceneObject;
class World;

class UiSystem : public EngineSystem {
  public:
    explicit UiSystem(World& world);

    void BeginFrame(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    // A UI raycast target is under this frame's pointer position. Looked up
    // in BeginFrame on press and release frames, otherwise on the first ask
    // in the frame (so against the UI as it stands then).
    bool PointerOverUi();
    // The current (or last) press went down over UI.
    bool PressBeganOverUi() const { return pressBeganOverUi_; }
    // The button held down by the pointer right now, or null.
    Button* PressedButton() const;
    // The button whose click is being handled right now (its bindings and
    // listeners are running), or null: one handler bound to many buttons
    // asks which was pressed. Button::Click sets it for the click's length.
    Button* ClickedButton() const;
    void SetClickedButton(Button* button);

  private:
    SceneObject* LookUp();
    static HoldButton* HoldOf(const Button* button);
    bool InputLatched();

    World& world_;
    // What lies under the pointer is looked up on press and release frames,
    // where clicks need it, and otherwise only when someone asks.
    const Scene* scene_ = nullptr;
    Vec2 pointer_;
    bool overUiKnown_ = false;
    uint64_t overUiFrame_ = 0;  // frame `overUi_` was looked up in
    bool overUi_ = false;
    bool pressBeganOverUi_ = false;
    Ref<Button> pressed_;
    Ref<Button> clicked_;
    bool orderLogged_ = false;
};

}  // namespace sf
