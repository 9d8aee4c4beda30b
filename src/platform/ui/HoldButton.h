#pragma once
// Press-and-hold on a Button, for controls that act for as long as a finger
// stays on them (a pedal, a steering arrow). It sits next to the Button on
// the same object, which gives it its rectangle, its hit test and its
// interactable flag; UiSystem tells it when the pointer goes down on that
// button and when it comes up again, anywhere on the screen, before the
// frame's Update.
//   onPress    the pointer went down on the button
//   onHold     every frame while it is held, the frame of the press included
//   onRelease  the pointer came up, or the object was hidden or this
//              component disabled while held (a hidden control cannot be
//              held, and whatever it drives must not go on for good)
// A release is reported once per press. The Button's own click still
// follows a release over it.
#include "platform/scene/SceneEvent.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class HoldButton : public Component {
  public:
    SceneEvent onPress;
    SceneEvent onHold;
    SceneEvent onRelease;

    void Update() override;
    void OnDisable() override;

    bool isHeld() const { return held_; }

    // Called by UiSystem (and by tests and scripts that stand in for it).
    void PointerDown();
    void PointerUp();

    static void Describe(TypeBuilder<HoldButton>& t) {
        t.Name("HoldButton")
            .Field("onPress", &HoldButton::onPress)
            .Field("onHold", &HoldButton::onHold)
            .Field("onRelease", &HoldButton::onRelease);
        t.Op("PointerDown", &HoldButton::PointerDown).Op("PointerUp", &HoldButton::PointerUp);
    }

  private:
    bool held_ = false;
    bool heldThisFrame_ = false;  // onHold already ran with the press
};

}  // namespace sf
