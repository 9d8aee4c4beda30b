/*
 * Turns asset paths into files under one root and caches the parsed templates. LoadResource goes
 * through LoadTemplate, which looks in the cache, checks the path, finds the .json file and parses
 * it. Templates are shared and const, so a Prefab handed out earlier stays valid after SetRoot or
 * ClearCache empties the cache.
 */
#include "platform/scene/AssetLibrary.h"

#include <cstdlib>

#include "platform/scene/SceneFile.h"

namespace sf {
namespace {
bool SafeAssetPath(std::string_view p) {
    // Asset paths come from data files: keep them inside the assets folder.
    if (p.empty() || p.front() == '/') return false;
    size_t start = 0;
    // The bound is inclusive so that a path ending in a slash, such as "a/", gets one last empty
    // part at start 2 and then leaves through the break.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        std::string_view part = p.substr(start, end == std::string_view::npos ? p.size() - start : end - start);
        // Whole parts are compared: "a/../b" is refused, while "a..b" passes as an ordinary name.
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::filesystem::path AssetLibrary::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SHOPFLOOR_ASSETS"); env && *env) return env;
    return std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "assets";
}

void AssetLibrary::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    ClearCache();
}

std::filesystem::path AssetLibrary::ExistingFile(std::string_view assetPath, std::string* error) const {
    if (!SafeAssetPath(assetPath)) {
        if (error) *error = "\"" + std::string(assetPath) + "\" is not a path inside the assets folder";
        return {};
    }
    auto file = root_ / std::string(assetPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "no file \"" + std::string(assetPath) + "\" (" + file.string() + ")";
        return {};
    }
    return file;
}

std::filesystem::path AssetLibrary::JsonFile(std::string_view assetPath) const {
    std::filesystem::path p(assetPath);
    if (!p.is_absolute()) p = root_ / p;
    // The suffix is appended, not swapped in, so "Candy.v2" becomes "Candy.v2.json" and keeps its
    // own dot.
    if (p.extension() != ".json") p += ".json";
    return p;
}

Prefab AssetLibrary::LoadTemplate(std::string_view assetPath, std::string* error) {
    // The path check can wait until after this lookup, because only paths that passed it are ever
    // stored.
    auto it = cache_.find(assetPath);
    if (it != cache_.end()) return it->second;
    if (!SafeAssetPath(assetPath)) {
        if (error) *error = "\"" + std::string(assetPath) + "\" is not a path inside the assets folder";
        return nullptr;
    }
    auto file = JsonFile(assetPath);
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
        // Only a successful parse is stored. A missing or broken template is looked for on disk
        // again at the next call, unlike LoadFile, which remembers failures.
        cache_.emplace(std::string(assetPath), p);
        return p;
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

Prefab AssetLibrary::LoadResource(std::string_view path) {
    std::string error;
    return LoadTemplate("resources/" + std::string(path), &error);
}

int AssetLibrary::CountResources(std::string_view folder) const {
    if (!SafeAssetPath(folder)) return 0;
    auto dir = root_ / "resources" / std::string(folder);
    std::error_code ec;
    int n = 0;
    // With the error code overload a missing folder gives an empty range, so the count is 0 and
    // nothing is thrown. Subfolders are not entered.
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") ++n;
    return n;
}

}  // namespace sf
