#include "app/headless/ComponentFields.h"

#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf::app {

Json FieldsOf(const Component& component) {
    Json out = Json::object();
    for (const FieldInfo& f : component.Type().fields) out[f.name] = f.write(&component);
    return out;
}

std::optional<Json> FieldOf(const Component& component, std::string_view field) {
    const FieldInfo* f = component.Type().FindField(field);
    if (!f) return std::nullopt;
    return f->write(&component);
}

}  // namespace sf::app
