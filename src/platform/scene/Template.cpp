/*
 * Turns loaded templates into live objects in a scene, and reads template fields from JSON through
 * the world's asset library. Both Instantiate overloads build the hierarchy first and activate its
 * root last, and they turn a LoadError into a log line and a null result. The field codec throws
 * FieldError instead, so its caller reports the problem.
 */
#include "platform/scene/Template.h"

#include "platform/log/Log.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"

namespace sf {
SceneObject* Instantiate(const Prefab& prefab, Scene& scene, SceneObject* parent) {
    if (!prefab) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    try {
        SceneObject* root = SceneFile::BuildTemplate(scene, *prefab, parent);
        if (root) scene.Activate(root);
        return root;
    } catch (const LoadError& e) {
        Log::Error(std::string("Instantiate ") + prefab->assetPath + ": " + e.what());
        return nullptr;
    }
}

SceneObject* Instantiate(const Prefab& prefab, Scene& scene, Vec3 position, Quat rotation,
                         SceneObject* parent) {
    if (!prefab) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    try {
        SceneObject* root = SceneFile::BuildTemplate(scene, *prefab, parent);
        if (!root) return nullptr;
        // The pose goes in before Activate, so code that activation runs finds the root already
        // placed.
        root->SetPosition(position);
        root->SetRotation(rotation);
        scene.Activate(root);
        return root;
    } catch (const LoadError& e) {
        Log::Error(std::string("Instantiate ") + prefab->assetPath + ": " + e.what());
        return nullptr;
    }
}

void FieldCodec<Prefab>::Read(const Json& j, Prefab& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("expected a template path, got " + JsonTypeName(j));
    std::string error;
    out = ctx.world().assets.LoadTemplate(j.get<std::string>(), &error);
    // A failed load comes back as null with its reason in `error`; only an explicit JSON null may
    // leave the field empty.
    if (!out) throw FieldError(error);
}

}  // namespace sf
