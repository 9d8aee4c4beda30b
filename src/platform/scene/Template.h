#pragma once
// Templates (prefabs): a saved object hierarchy that scenes and code
// instantiate. A template file holds one object entry in the scene-file
// format. Resources are templates looked up by a path under resources/
// ("Customers_New/Customer 3"). Loaded files are cached and immutable.
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/FieldCodec.h"

namespace sf {

class Scene;
class SceneObject;

struct Template {
    std::string assetPath;  // "templates/Items/Candy"
    std::string file;       // for error messages
    Json root;
};
using Prefab = std::shared_ptr<const Template>;

class Templates {
public:
    // Loads (or returns the cached) template; null with `error` filled on failure.
    static Prefab Load(std::string_view assetPath, std::string* error = nullptr);
    static void ClearCache();
};

class Resources {
public:
    // Template under resources/, e.g. "Customers_New/Customer 3"; null if absent.
    static Prefab Load(std::string_view path);
    // Number of templates directly in a resources folder.
    static int CountTemplates(std::string_view folder);
};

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
