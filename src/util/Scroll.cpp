#include "util/Scroll.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void Scroll::Start() {
    rend = gameObject()->GetComponentInChildren<Renderer>();
    if (const Renderer* r = rend.Get()) material = r->material;
}

void Scroll::Update() {
    Renderer* r = rend.Get();
    if (!r) return;
    const double turns = world().time.time * static_cast<double>(scrollSpeed);
    // floor, not truncation: a negative speed scrolls the other way, still within 0..1.
    offset.y = static_cast<float>(turns - std::floor(turns));
    if (offset.y >= 1) offset.y = 0;  // a float rounding up to 1
    r->textureOffset = offset;
}

}  // namespace sf
