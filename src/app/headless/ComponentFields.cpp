/*
 * Reads components and walks scenes through the type registry, so callers need only type and field
 * names.
 */
#include "app/headless/ComponentFields.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf::app {

Json FieldsOf(const Component& component) {
    // Starts as an object so that a component without fields gives {} and not null.
    Json out = Json::object();
    for (const FieldInfo& f : component.Type().fields) out[f.name] = f.write(&component);
    return out;
}

std::optional<Json> FieldOf(const Component& component, std::string_view field) {
    const FieldInfo* f = component.Type().FindField(field);
    if (!f) return std::nullopt;
    return f->write(&component);
}

void ForEachObject(const Scene& scene, const std::function<void(const SceneObject&)>& visit) {
    // Parents are visited before their children, and a destroyed object hides its whole subtree.
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        if (o.IsDestroyed()) return;
        visit(o);
        for (const SceneObject* c : o.children()) walk(*c);
    };
    for (const SceneObject* r : scene.roots()) walk(*r);
}

const SceneObject* ReferencedObject(const Scene& scene, const Json& ref) {
    if (!ref.is_string()) return nullptr;
    std::string path = ref.get<std::string>();
    if (path.empty() || path.front() != '#') return nullptr;
    path.erase(0, 1);
    // Drops the type after the last colon: "#Shop/Door:Lock" looks up "Shop/Door". Without a colon
    // the whole path is used.
    if (const size_t colon = path.rfind(':'); colon != std::string::npos) path.erase(colon);
    return scene.FindObject(path);
}

}  // namespace sf::app
