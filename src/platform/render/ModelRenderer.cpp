/*
 * Resolves the model's path to a loaded asset and remembers the outcome.
 */
#include "platform/render/ModelRenderer.h"

#include "platform/render/ModelLoader.h"
#include "platform/scene/SceneObject.h"

namespace sf {

std::shared_ptr<const ModelAsset> ModelRenderer::Resolve(std::string* error) const {
    // A null resolved_ with an empty error means nothing was tried yet; a kept error prevents
    // retries until the path changes.
    if (model != resolvedPath_ || (!resolved_ && resolveError_.empty())) {
        resolvedPath_ = model;
        resolveError_.clear();
        resolved_ = model.empty() ? nullptr : LoadModel(world().assets, model, &resolveError_);
        if (model.empty()) resolveError_ = "no model named";
    }
    if (!resolved_ && error) *error = resolveError_;
    return resolved_;
}

}  // namespace sf
