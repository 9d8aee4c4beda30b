#pragma once
// A drawn UI element: its colour, and whether it catches the pointer.
// The topmost enabled graphic with raycastTarget under the pointer takes
// the touch (UiHit), so a panel stops clicks reaching buttons behind it.
#include "platform/math/Color.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

protected:
    // The shared fields, for the Describe of each derived type.
    template <class T>
    static void DescribeGraphic(TypeBuilder<T>& t) {
        t.template Field<Color>("color", &Graphic::color);
        t.template Field<bool>("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace sf
