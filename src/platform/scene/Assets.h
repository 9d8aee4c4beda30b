#pragma once
// Where scene files, templates and resources are found on disk:
//   <root>/scenes/NAME.json, <root>/templates/..., <root>/resources/...
#include <filesystem>
#include <string_view>

namespace sf {

class Assets {
public:
    // Defaults to SHOPFLOOR_ASSETS, else the source tree's assets folder.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // An asset path like "templates/Items/Candy" → absolute .json file.
    static std::filesystem::path JsonFile(std::string_view assetPath);
};

}  // namespace sf
