#include "platform/scene/FieldCodec.h"

#include "platform/scene/SceneObject.h"

namespace sf {

Json RefToJson(const Object* target) {
    if (!target) return nullptr;
    // Built with append: `"#" + text` trips a false -Wrestrict in g++ 12 -O3.
    std::string ref(1, '#');
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return ref.append(o->Path());
    if (auto* c = dynamic_cast<const Component*>(target))
        return ref.append(c->gameObject()->Path()).append(":").append(c->Type().name);
    return nullptr;
}

}  // namespace sf
