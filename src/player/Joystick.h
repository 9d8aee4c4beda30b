#pragma once
// The floating on-screen stick. Wherever a touch begins, the base (`center`)
// and the `knob` appear under the finger; dragging moves the knob up to the
// reach (the base's on-screen width × `range`), and unless `fixedJoystick`
// the base trails the finger once it passes the reach. The output is
// `direction`: a unit vector in screen axes (x right, y up) or zero; how far
// the knob is deflected does not matter.
//
// Touches that begin on UI (buttons, panels) belong to the UI and never
// steer. While the camera shows a point of interest
// (CameraFollow::showTargetPoint) the stick is hidden and outputs zero; a
// finger still down when the show ends picks the stick up again where it is.
#include "platform/math/Vec2.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace sf {

class Joystick : public Component {
public:
    Ref<RectTransform> center;  // the base
    Ref<RectTransform> knob;
    float range = 0;            // reach as a fraction of the base's width
    bool fixedJoystick = false; // true: the base stays where the touch began
    Vec2 direction;             // unit length or zero

    void Start() override;
    void Update() override;

    // Whether the current touch drives the stick (false between touches and
    // for touches that began on UI or during a camera show).
    bool isTracking() const { return tracking_; }

    static void Describe(TypeBuilder<Joystick>& t) {
        t.Name("Joystick")
            .Field("center", &Joystick::center)
            .Field("knob", &Joystick::knob)
            .Field("range", &Joystick::range)
            .Field("fixedJoystick", &Joystick::fixedJoystick)
            .Field("direction", &Joystick::direction);
    }

private:
    void Press(Vec2 pointer);
    void Drag(Vec2 pointer);
    void Release();
    float Reach() const;
    void Show(bool visible);
    void Place();

    bool tracking_ = false;
    // Base and knob in screen pixels, kept here so that a drag of a
    // fraction of a pixel survives the round trip through UI units.
    Vec2 basePixels_;
    Vec2 knobPixels_;
};

}  // namespace sf
