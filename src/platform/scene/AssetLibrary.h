#pragma once
// Where one world finds its scene files, templates and resources on disk
//   <root>/scenes/NAME.json, <root>/templates/..., <root>/resources/...
// other files such as <root>/models/..., and the templates and files it has
// read so far. Loaded assets are immutable.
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
    // A file asset of any kind (a model...) by its path under the root, read
    // by `read(file, error)` on first use and cached, failures included, so a
    // broken file is reported once per root and never re-read per frame.
    // The reader owns the format; callers use one T per path.
    template <class T, class Read>
    std::shared_ptr<const T> LoadFile(std::string_view assetPath, Read&& read, std::string* error);
    // The absolute file of an asset path, or empty with `error` filled when
    // the path leaves the assets folder or names no file.
    std::filesystem::path ExistingFile(std::string_view assetPath, std::string* error) const;

    void ClearCache() {
        cache_.clear();
        files_.clear();
    }

private:
    struct FileEntry {
        std::shared_ptr<const void> asset;  // null when it failed
        std::string error;
    };

    std::filesystem::path root_;
    std::map<std::string, Prefab, std::less<>> cache_;
    std::map<std::string, FileEntry, std::less<>> files_;
};

template <class T, class Read>
std::shared_ptr<const T> AssetLibrary::LoadFile(std::string_view assetPath, Read&& read, std::string* error) {
    auto it = files_.find(assetPath);
    if (it == files_.end()) {
        FileEntry entry;
        auto file = ExistingFile(assetPath, &entry.error);
        if (!file.empty()) entry.asset = read(file, &entry.error);
        it = files_.emplace(std::string(assetPath), std::move(entry)).first;
    }
    if (!it->second.asset && error) *error = it->second.error;
    return std::static_pointer_cast<const T>(it->second.asset);
}

}  // namespace sf
