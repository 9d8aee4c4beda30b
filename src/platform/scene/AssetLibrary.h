#pragma once
// Where one world finds its scene files, templates and resources on disk
//   <root>/scenes/NAME.json, <root>/templates/..., <root>/resources/...
// and the templates it has read so far. Loaded templates are immutable.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Json.h"

namespace sf {

struct Template {
    std::string assetPath;  // "templates/Items/Candy"
    std::string file;       // for error messages
    Json root;
};
using Prefab = std::shared_ptr<const Template>;

class AssetLibrary {
public:
    // SHOPFLOOR_ASSETS if set, else the source tree's assets folder.
    static std::filesystem::path DefaultRoot();

    AssetLibrary() : root_(DefaultRoot()) {}
    explicit AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // A new root also forgets the templates read from the old one.
    void SetRoot(std::filesystem::path root);
    // An asset path like "templates/Items/Candy" → absolute .json file.
    std::filesystem::path JsonFile(std::string_view assetPath) const;

    // Loads (or returns the cached) template; null with `error` filled on failure.
    Prefab LoadTemplate(std::string_view assetPath, std::string* error = nullptr);
    // Template under resources/, e.g. "Customers_New/Customer 3"; null if absent.
    Prefab LoadResource(std::string_view path);
    // Number of templates directly in a resources folder.
    int CountResources(std::string_view folder) const;
    void ClearCache() { cache_.clear(); }

private:
    std::filesystem::path root_;
    std::map<std::string, Prefab, std::less<>> cache_;
};

}  // namespace sf
