/*
 * Holds one assets root for the whole process, worked out from the environment on first use.
 * SetRoot affects later JsonFile calls only, and the root_ of each AssetLibrary is separate from
 * it.
 */
#include "platform/scene/Assets.h"

#include <cstdlib>

namespace sf {
namespace {
std::filesystem::path& RootRef() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("SHOPFLOOR_ASSETS"); env && *env)
            return std::filesystem::path(env);
        return std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "assets";
    }();
    return root;
}
}  // namespace

const std::filesystem::path& Assets::Root() { return RootRef(); }
void Assets::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }

std::filesystem::path Assets::JsonFile(std::string_view assetPath) {
    std::filesystem::path p(assetPath);
    if (!p.is_absolute()) p = Root() / p;
    if (p.extension() != ".json") p += ".json";
    return p;
}

}  // namespace sf
