#include "platform/scene/FieldCodec.h"

#include "platform/scene/SceneObject.h"

namespace sf {

Json RefToJson(const Object* target) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return "#" + o->Path();
    if (auto* c = dynamic_cast<const Component*>(target))
        return "#" + c->gameObject()->Path() + ":" + c->Type().name;
    return nullptr;
}

}  // namespace sf
