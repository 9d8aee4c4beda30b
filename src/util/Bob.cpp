/*
 * Sets the local position each frame to the one captured at start plus a sine of game time.
 */
#include "util/Bob.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void Bob::Start() {
    rest_ = transform()->localPosition();
}

void Bob::Update() {
    // A zero or negative period leaves the object where it is and avoids dividing by zero.
    if (period <= 0) return;
    const double phase = world().time.time / static_cast<double>(period) * 2 * 3.14159265358979;
    transform()->SetLocalPosition(rest_ +
                                  Vec3{0, amplitude * static_cast<float>(std::sin(phase)), 0});
}

}  // namespace sf
