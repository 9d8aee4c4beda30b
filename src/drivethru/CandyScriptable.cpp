/*
 * Turns the path of an order asset in scene JSON into a shared, read-only order. The codec gives
 * the asset library a reader to call when it needs the file, and reports failure as a FieldError.
 */
#include "drivethru/CandyScriptable.h"

#include <exception>

#include "platform/engine/World.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/SceneFile.h"

namespace sf {

void FieldCodec<CandyAsset>::Read(const Json& j, CandyAsset& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("expected an order asset path, got " + JsonTypeName(j));
    const std::string path = j.get<std::string>();
    auto read = [&](const std::filesystem::path& file,
                    std::string* error) -> std::shared_ptr<const void> {
        // Failures leave the reader as text in `error`, and Read throws them again once the
        // library has returned.
        try {
            auto candy = std::make_shared<CandyScriptable>();
            FieldCodec<CandyScriptable>::Read(SceneFile::ParseFile(file), *candy, ctx);
            // Kept without the extension, so that Write gives back the string Read was given.
            candy->assetPath = path;
            return candy;
        } catch (const std::exception& e) {
            *error = file.string() + ": " + e.what();
            return nullptr;
        }
    };
    std::string error;
    out = ctx.world().assets.LoadFile<CandyScriptable>(path + ".json", read, &error);
    // An empty error means the reader reported nothing, so the message names the path instead.
    if (!out) throw FieldError(error.empty() ? "no order asset \"" + path + "\"" : error);
}

}  // namespace sf
