#pragma once
// Scene files: JSON with a list of objects, each
//   { "id", "name", "tag", "layer", "active", "position", "rotation" (Euler
//     degrees), "scale", "template", "parent", "components": [{"type", ...}],
//     "children": [...], "overrides": { "Child/Path": { ...same keys... } } }
// References: "#id", "#id/Child/Path", "#id:Type", "#id/Child:Type".
// Loading builds everything first and wakes nothing until the whole file
// has loaded without error; a failed load leaves no trace.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf {

class Scene;
class SceneObject;
struct Template;
class World;

// Every problem found, each as "file: object path: field: message".
struct LoadError : std::runtime_error {
    explicit LoadError(std::vector<std::string> problems);
    std::vector<std::string> problems;
};

class SceneFile {
public:
    // Reads a scene file into an empty scene: name, settings and deferred
    // objects (call Scene::Activate on each root afterwards). Throws LoadError.
    static void BuildInto(Scene& scene, const std::filesystem::path& file);
    // Builds a deferred copy of a template under `parent`. Throws LoadError.
    static SceneObject* BuildTemplate(Scene& scene, const Template& t, SceneObject* parent);
    enum class Kind { Auto, Scene, Template };
    // Checks a scene or template file (Auto: a scene has an "objects" list);
    // returns its problems, empty when valid. `inspect`, when given, sees
    // the built (still deferred) objects and may add problems of its own.
    using Inspect = std::function<void(const Scene& built, std::vector<std::string>& problems)>;
    static std::vector<std::string> Validate(World& world, const std::filesystem::path& file,
                                             Kind kind = Kind::Auto, const Inspect& inspect = {});
    // Parses JSON with a "file:line:column: message" error.
    static Json ParseFile(const std::filesystem::path& file);
};

}  // namespace sf
