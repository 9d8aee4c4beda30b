#pragma once
// Templates (prefabs): a saved object hierarchy that scenes and code
// instantiate. A template file holds one object entry in the scene-file
// format. Resources are templates looked up by a path under resources/
// ("Customers_New/Customer 3"). A world's AssetLibrary loads and caches them.
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/FieldCodec.h"

namespace sf {

class Scene;
class SceneObject;

// Creates a live copy of the template in `scene`. References inside the
// template point into the new copy. Returns null (and logs) on bad data.
SceneObject* Instantiate(const Prefab& prefab, Scene& scene, SceneObject* parent = nullptr);
SceneObject* Instantiate(const Prefab& prefab, Scene& scene, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr);

// A template field: "templates/..." or "resources/..." asset path, or null.
template <>
struct FieldCodec<Prefab> {
    static void Read(const Json& j, Prefab& out, LoadContext&);
    static Json Write(const Prefab& p) { return p ? Json(p->assetPath) : Json(nullptr); }
};

}  // namespace sf
