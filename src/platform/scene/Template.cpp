#include "platform/scene/Template.h"

#include <map>

#include "platform/log/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"

namespace sf {
namespace {
std::map<std::string, Prefab, std::less<>>& Cache() {
    static std::map<std::string, Prefab, std::less<>> cache;
    return cache;
}

bool SafeAssetPath(std::string_view p) {
    // Asset paths come from data files: keep them inside the assets folder.
    if (p.empty() || p.front() == '/') return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        std::string_view part = p.substr(start, end == std::string_view::npos ? p.size() - start : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

Prefab Templates::Load(std::string_view assetPath, std::string* error) {
    auto it = Cache().find(assetPath);
    if (it != Cache().end()) return it->second;
    if (!SafeAssetPath(assetPath)) {
        if (error) *error = "\"" + std::string(assetPath) + "\" is not a path inside the assets folder";
        return nullptr;
    }
    auto file = Assets::JsonFile(assetPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "no template \"" + std::string(assetPath) + "\" (" + file.string() + ")";
        return nullptr;
    }
    try {
        auto t = std::make_shared<Template>();
        t->assetPath = std::string(assetPath);
        t->file = file.string();
        t->root = SceneFile::ParseFile(file);
        Prefab p = t;
        Cache().emplace(std::string(assetPath), p);
        return p;
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

void Templates::ClearCache() { Cache().clear(); }

Prefab Resources::Load(std::string_view path) {
    std::string error;
    Prefab p = Templates::Load("resources/" + std::string(path), &error);
    return p;
}

int Resources::CountTemplates(std::string_view folder) {
    if (!SafeAssetPath(folder)) return 0;
    auto dir = Assets::Root() / "resources" / std::string(folder);
    std::error_code ec;
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") ++n;
    return n;
}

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
        root->SetPosition(position);
        root->SetRotation(rotation);
        scene.Activate(root);
        return root;
    } catch (const LoadError& e) {
        Log::Error(std::string("Instantiate ") + prefab->assetPath + ": " + e.what());
        return nullptr;
    }
}

void FieldCodec<Prefab>::Read(const Json& j, Prefab& out, LoadContext&) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("expected a template path, got " + JsonTypeName(j));
    std::string error;
    out = Templates::Load(j.get<std::string>(), &error);
    if (!out) throw FieldError(error);
}

}  // namespace sf
