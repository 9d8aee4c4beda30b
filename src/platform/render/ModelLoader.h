#pragma once
// Reads glTF 2.0 models (.gltf with embedded or side buffers, or .glb) into
// ModelAssets. Triangles only; textures are ignored (colour comes from each
// material's base colour factor and the COLOR_0 attribute).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ModelAsset.h"
#include "platform/scene/AssetLibrary.h"

namespace sf {

// One file; null with `error` filled (never a throw) when it cannot be read,
// is not valid glTF or holds no triangles.
std::shared_ptr<const ModelAsset> ReadModelFile(const std::filesystem::path& file, std::string* error);

// A model by its path under the library's root, read once and cached there
// (a failure too, so a broken file is not re-read each frame).
std::shared_ptr<const ModelAsset> LoadModel(AssetLibrary& assets, std::string_view assetPath,
                                            std::string* error = nullptr);

// The asset paths of the model files (.gltf, .glb) under `folder` of the
// library's root, sorted; none when the folder is missing.
std::vector<std::string> ModelPathsUnder(const AssetLibrary& assets, std::string_view folder);

}  // namespace sf
